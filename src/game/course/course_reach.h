#pragma once
#include <SFML/System/Vector2.hpp>
#include <functional>
#include <string>

#include "game/course/course.h"

// A small stand-in for the player's movement used to check that a course can
// be played through: it runs the jump arc, the wall probe, landings on
// platforms, moving clouds and the ground, sliding on steep ground and springs
// frame by frame, and searches the places a player can stand on. It is
// deliberately cautious: plain run speed (no hold bonus), dry-land physics
// even under water, and touching a lift's molten band counts as failing.
enum class ReachAnswer { Reachable, OutOfReach, CouldNotTell };

// How far a search may go. It gives up (and cannot tell) after `places`
// places, or as soon as `stop` answers true: `stop` is asked before every
// few tries and is where a caller puts its clock or its cancel flag, so the
// search itself reads no clock and, without a stop, a course always gets
// the same answer. The built-in courses need under a hundred places; the
// most a course file of the maker has needed is about 5,700 (a grid packed
// with clouds before a pit no jump clears).
struct ReachBudget {
    int places = 20000;
    std::function<bool()> stop;
};

struct ReachResult {
    bool startOnGround = false;
    bool reachedTarget = false;  // the goal (any round) was touched
    bool reachedPortal = false;  // the special portal was touched
    float farthestX = 0.f;       // farthest x stood on
    int nodes = 0;               // places searched
    int tries = 0;               // ways of moving on from them played out
    // Reachable when the goal was touched; out of reach when every place
    // was searched without touching it; otherwise the budget ran out.
    ReachAnswer answer = ReachAnswer::OutOfReach;
    std::string describe() const;
};

// target: the point to touch (with radius targetRadius + the player's).
ReachResult checkReach(const Course& course, sf::Vector2f target, const ReachBudget& budget = {},
                       float targetRadius = 35.f);
