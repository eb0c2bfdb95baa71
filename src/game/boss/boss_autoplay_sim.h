#pragma once

struct World;

// The fight player's look ahead: what would happen over the next moments
// if the player held one choice of keys, with the boss and its shots moved
// on by their rules (roughly, where they depend on the player).
namespace bossbot {

struct Choice {
    int direction = 0;  // -1 A, 0 none, +1 D
    bool jump = false;  // W held
    bool seek = false;  // instead of `direction`: run to seekX and stop there
    float seekX = 0.f;
};

// The direction a choice holds with the player at x.
int directionAt(const Choice& c, float x);

struct Outlook {
    bool hurt = false;
    float hurtAt = 0.f;      // seconds until the first hurt
    bool hitsBoss = false;   // lands on the boss while its cooldown has run out
    bool bounces = false;    // lands on the boss at all
    float endX = 0.f;        // where the player is at the end
};

constexpr float kLookAhead = 0.7f;
constexpr float kLongestLook = 1.4f;

// How far to look: further while the Laser Drone takes aim, so that the
// beam at the end of its aim is seen in time.
float lookAheadTime(const World& world);
Outlook lookAhead(const World& world, Choice choice, float horizon);

}  // namespace bossbot
