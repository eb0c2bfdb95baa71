#pragma once
#include <SFML/System/Vector2.hpp>

#include "game/course/course.h"

struct World;

// The timing and reach of the course's dangers, shared by the frame steps
// and the drawing so both always agree.
namespace objrules {

constexpr float kHazardCycle = 3.f;      // seconds per eruption cycle
constexpr float kHazardOnTime = 1.5f;    // erupting for the first half
constexpr float kHazardWarnFrom = 2.6f;  // warning shown in the last 0.4 s
constexpr float kJetAirShare = 0.6f;     // share of a jet's period its fireball flies
constexpr float kJetPeak = 220.f;
constexpr float kLiftFloor = 700.f;  // lift bands reach down to here

// t wrapped into [0, period); 0 when the period is not a positive number.
float wrapTime(float t, float period);

// Where a hazard is in its cycle, in [0, 3).
float hazardCycleTime(const Hazard& h, float playTime);
bool hazardErupting(const Hazard& h, float playTime);
bool hazardWarning(const Hazard& h, float playTime);
// How high an eruption reaches: 100 in water zones, 130 otherwise.
float hazardHeight(int zoneStyle);

// The fireball of a jet: false while it is hidden; else its centre and
// its height fraction s (0 at launch and landing, 0.5 at the top).
bool jetFireball(const Jet& j, float playTime, sf::Vector2f& centre, float& s);

// The current surface of a lift's molten band.
float liftLevel(const Lift& l, float playTime);

// The spike pit of the first round of world 0: spikes from x 2720 to 2800,
// their tips at y 529 and bases at 545. Not in a maker course test.
constexpr float kPitLeft = 2720.f, kPitRight = 2800.f, kPitTips = 529.f, kPitBases = 545.f;
bool spikePitActive(const World& world);

// The player's radius and centre as the contact tests use them.
float playerRadius(const World& world);
sf::Vector2f playerCentre(const World& world);

// A form is on or charging: hurts do nothing, badniks break on contact.
bool inForm(const World& world);

}  // namespace objrules
