#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>

#include "game/course/course.h"

// A small stand-in for the player's movement used to check that a course can
// be played through: it runs the jump arc, the wall probe, landings on
// platforms, moving clouds and the ground, sliding on steep ground and springs
// frame by frame, and searches the places a player can stand on. It is
// deliberately cautious: plain run speed (no hold bonus), dry-land physics
// even under water, and touching a lift's molten band counts as failing.
struct ReachResult {
    bool startOnGround = false;
    bool reachedTarget = false;  // the goal (any round) was touched
    bool reachedPortal = false;  // the special portal was touched
    float farthestX = 0.f;       // farthest x stood on
    int nodes = 0;               // places searched
    std::string describe() const;
};

// target: the point to touch (with radius targetRadius + the player's).
ReachResult checkReach(const Course& course, sf::Vector2f target, float targetRadius = 35.f);
