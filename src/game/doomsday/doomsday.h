#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

#include "game/core/key_names.h"

struct World;

// The Doomsday Zone: a side-scrolling flight through space on Divine
// energy, a cut-scene, the fight with the rival in his Mysterious Form, and
// the ending. Phases: 0 intro, 1 flight, 2-5 cut-scene, 6 fight, 7 won,
// 8 failed (then the restart phase, 1 or 6).
enum DoomsdayPhase : int {
    DoomIntro = 0,
    DoomFlight = 1,
    DoomRivalArrives = 2,
    DoomStonesTaken = 3,
    DoomStonesTurned = 4,
    DoomOneOnOne = 5,
    DoomFight = 6,
    DoomWon = 7,
    DoomFailed = 8,
};

struct Asteroid {
    sf::Vector2f position, velocity;
    float radius = 20.f;
    float angle = 0.f, spin = 0.f;  // radians, radians per second
};
struct DoomsdayEnemy {
    sf::Vector2f position;
    int kind = 0;  // 0 a chaser, 1 a gunner
    float age = 0.f;
};
struct DoomsdayShot {
    sf::Vector2f position, velocity;
};

// How the player's body is coloured in the zone.
enum class DoomsdayLook { Normal, Divine, Mysterious };

struct DoomsdayState {
    int phase = DoomIntro;
    float phaseTime = 0.f;
    float flightTime = 0.f;
    float scrollX = 0.f;  // the view's left edge in the zone
    sf::Vector2f player{150.f, 300.f};
    float energy = 100.f;      // Divine energy, 0 ... 100
    float protection = 0.f;    // the player's hit protection
    float dashTime = 0.f;
    sf::Vector2f dashDirection;
    float dashCooldown = 0.f;
    bool dashHeldBefore = false;

    std::string rivalName;
    sf::Vector2f rival;
    int rivalStep = 0;  // 0 hover, 1 aim, 2 dash, 3 dizzy, 4 throw
    float stepTime = 0.f;
    int hoverCount = 0;  // hovers ended; every third leads to a throw
    int dashCount = 0;   // dashes in the current attack
    sf::Vector2f aimPoint, dashTarget;
    int throwsDone = 0;  // volleys of the current throw
    int rivalHits = 0;
    float rivalProtection = 0.f;
    int fightHearts = 5;
    float fightTime = 0.f;
    int restartPhase = DoomFlight;

    float asteroidTimer = 0.f, enemyTimer = 0.f, gemTimer = 0.f;
    int nextEnemyKind = 0;
    std::vector<Asteroid> asteroids;
    std::vector<DoomsdayEnemy> enemies;
    std::vector<DoomsdayShot> shots;
    std::vector<sf::Vector2f> gems;

    std::string line;  // the dialogue line, shown 4 s
    float lineTime = 0.f;
    unsigned linesSaid = 0;  // the cut-scene moments already passed, one bit each
    float flashTime = 0.f;   // the transformation's white flash
    DoomsdayLook look = DoomsdayLook::Divine;

    // The fight handed to the autoplayer (a test hook of the game): it
    // steers instead of the keys until the zone starts again.
    bool autoplay = false;
    long autoplayFrame = 0;
};

constexpr float kDoomFlightSeconds = 60.f;
constexpr float kDoomLineSeconds = 4.f;
// The display's bar across the top of the screen (the title, the energy bar
// or the hearts and the rival's damage) ends here: the player flies below
// it, never behind it.
constexpr float kDoomTopBarBottom = 72.f;

// From the round-complete card, act select or a full restart: phase 0.
void startDoomsdayZone(World& world);
// The fight from its start (phase 6), also after a lost fight.
void startDoomsdayFight(World& world);
// "Restart Round" on the pause menu: the fight during the fight, else the zone.
void restartDoomsdayZone(World& world);
// A frame of the zone (not paused).
void doomsdayFrame(World& world);
// The fight from now on played by the autoplayer: it starts unless it is
// on or won already.
void handDoomsdayFightToAutoplayer(World& world);

// Texts over the zone: the title, the energy bar's label, the help.
std::string doomsdayTitle(const DoomsdayState& d);
std::string doomsdayHelp(const DoomsdayState& d, const KeyNames& keys = {});
// The rival's speed factor: 1.35 once he has taken 4 hits.
float rivalSpeedFactor(const DoomsdayState& d);
// How far the flight is, 0 ... 1 (for a progress marker).
inline float doomsdayFlightShare(const DoomsdayState& d) { return d.flightTime / kDoomFlightSeconds; }
