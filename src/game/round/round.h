#pragma once
#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/boss/boss.h"
#include "game/course/course.h"

// Transformation state. The forms code runs it; movement reads it (charging
// holds the player still, a form scales jumps and running).
struct FormState {
    float energy = 100.f;
    bool charging = false;
    float chargeTime = 0.f;
    bool active = false;
    bool divine = false;
    float sparkleTimer = 0.f, trailTimer = 0.f;
};

// A gem of the round: it stays in the list once collected, only marked.
struct Gem {
    sf::Vector2f position;
    bool collected = false;
};

// An air bubble rising from a vent of a water round.
struct Bubble {
    sf::Vector2f position;
    float age = 0.f;
};

// Rules switched on by the enabled mods. The mod loader sets them; a round
// start leaves them as they are.
struct ModRules {
    bool oneHit = false;       // any hurt empties the hearts
    bool infiniteAir = false;  // air never runs down under water
    bool doubleGems = false;   // every gem counts two
    bool noBadniks = false;    // the badnik list is emptied every frame
};

// What a lobby round needs from the round: the lobby's world, its clock and
// whether this player's finish was reported. world is -1 outside a lobby
// round; the multiplayer code fills the rest. A round start leaves it alone.
struct LobbyRoundLink {
    int world = -1;
    float roundTime = 0.f;
    bool goalReported = false;
    bool stayInCourse = false;  // Together: the finisher stays on the course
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
    std::string dialogueText;  // boss and rival lines, under the message line
    float dialogueTime = 0.f;
    float gaspTime = 0.f;
    bool startPending = false;
    sf::Vector2f goalPosition;
    sf::Vector2f startPosition{100.f, 495.f};
    float waterLevel = kNoWater;
    float arenaLeft = 0.f;
    float arenaCameraX = 0.f;
    bool arenaLocked = false;
    FormState form;

    std::vector<Gem> gemList;
    std::vector<float> ventTimers;  // one per air vent of the live course
    std::vector<Bubble> bubbles;
    bool bossBeaten = false;        // rounds 2 and 3: the goal opens once set
    BossState boss;                 // the fight of rounds 2 and 3
    bool goalReached = false;       // touched this frame; the round ends at the frame's end
    bool coursePortalUsed = false;  // the course's own special portal, once per round
    // Portals open their stage only once the player has been clear of every
    // portal since the round began: a round continued on a portal (saved
    // there after a stage) starts in the course, not back in the stage.
    bool portalsArmed = false;

    // The editor's (or a mod's) course while a course-maker test runs; it
    // replaces the built-in course of the round.
    std::optional<Course> makerCourse;
    ModRules modRules;
    LobbyRoundLink lobby;
};
