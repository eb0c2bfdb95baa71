#pragma once
#include <vector>

#include "game/course/course.h"
#include "game/objects/objects.h"
#include "game/round/round.h"

struct World;

// The objects a round start adds to a built-in course: dash panels on long
// calm stretches, arcs of five gems, gems over clouds and springs, and
// badniks alternating Crawler and Buzzer. Editor and mod courses bring their
// own gems and badniks instead.

// The fixed spike pit of the first round of the first zone.
constexpr float kSpikePitLeft = 2720.f;
constexpr float kSpikePitRight = 2800.f;

// True when a spike of the course lies within 40 px of [left, right], a
// hazard, jet or spring within 30 px, or a lift's span overlaps it.
bool rangeIsDangerous(const Course& course, float left, float right);

// Where automatic objects stop: the course length in round 1, the boss
// arena's left edge in rounds 2 and 3.
float autoObjectsEnd(const Course& course, int round);

// Each takes the live course of the round. `nearPit` is true in round 1 of
// zone 0, where the spike pit keeps gems and badniks away.
std::vector<DashPanel> autoDashPanels(const Course& course, int style, int round);
std::vector<Gem> autoGems(const Course& course, int round, bool nearPit);
std::vector<Badnik> autoBadniks(const Course& course, int round, bool nearPit);

// Fills the round's gems and badniks (and adds the automatic dash panels)
// for the course now loaded in world.round.
void placeRoundObjects(World& world);
