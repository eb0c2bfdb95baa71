#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>

#include "game/course.h"

// Transformation state. The forms code runs it; movement reads it (charging
// holds the player still, a form scales jumps and running).
struct FormState {
    float energy = 100.f;
    bool charging = false;
    float chargeTime = 0.f;
    bool active = false;
    bool divine = false;
};

// The round being played: which one, the live copy of its course, and the
// per-round counters. Filled by startRound.
struct RoundState {
    int world = 0;
    int zone = 0;
    int round = 1;
    Course course;  // live lists, copied from the course table at each start
    float courseLength = 0.f;
    int hearts = 3;
    int gems = 0;
    float air = 30.f;
    float invulnerableTime = 0.f;
    bool dead = false;
    std::string messageText;
    float messageTime = 0.f;
    float gaspTime = 0.f;
    bool startPending = false;
    sf::Vector2f goalPosition;
    sf::Vector2f startPosition{100.f, 495.f};
    float waterLevel = kNoWater;
    float arenaLeft = 0.f;
    float arenaCameraX = 0.f;
    bool arenaLocked = false;
    FormState form;
};
