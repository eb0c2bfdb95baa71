#pragma once
#include <SFML/System/Vector2.hpp>
#include <vector>

#include "game/player/player.h"

// Player movement: the per-frame run, jump, swim, flap and landing of the
// player's circle through the round's course, debug flight, and the camera.
// Everything here runs headless from the actions in world.input and dt.

struct World;

// Fall speed limit and gravity share under water.
constexpr float kWaterGravityShare = 0.45f;
constexpr float kWaterFallLimit = 230.f;
// Below this line the player has fallen out of the round.
constexpr float kFallOutY = 700.f;

// The physics factors of one enabled mod (each 1 when the mod leaves it).
struct PhysicsFactors {
    float gravity = 1.f;
    float speed = 1.f;
    float jump = 1.f;
    float size = 1.f;
};

// Multiplies the factors of every enabled mod together and sets the physics
// values and the body's radius from them. Called when mods load or toggle.
void applyPhysicsFactors(World& world, const std::vector<PhysicsFactors>& enabledMods);
// Same, from factors already multiplied together.
void applyPhysicsProduct(World& world, const PhysicsFactors& product);

// Touch test used by every contact of play: a point p with radius q touches
// the player's circle.
bool touchesPlayer(const PlayerState& player, sf::Vector2f p, float q);

// Every frame, whatever the screen: flap and swim cooldowns, wing beat.
void updatePlayerTimers(World& world, float dt);

// One frame of movement (input, jump, swim, clouds, running, walls,
// gravity, landing, slides, springs, dash panels, arena lock, course edges,
// ). Does nothing unless the play screen is shown and not paused.
void updatePlayerMovement(World& world, float dt);

// Timers, then movement: the whole movement part of a frame of play.
void movePlayerFrame(World& world, float dt);

// F pressed: the winged characters flap (set upward speed, start the beat).
void flapWings(World& world);

// Picture to show for the wings: 0 down, 1 mid, 2 neutral, 3 up.
int wingPictureIndex(const PlayerState& player);

// Falling out of the course, run later in the frame after the objects. The
// hurt is the round's single hurt operation, handed in by the round code.
using HurtPlayerHook = void (*)(World&);
void checkFallOut(World& world, HurtPlayerHook hurtPlayer);

// Free flight on the debug placing screen (no gravity, no collisions).
void updateDebugFlight(World& world, float dt);
// Back from debug flight to play: the player starts falling afresh.
void leaveDebugFlight(World& world);

// Where the camera looks on the play screens: it follows the player inside
// the course's ends, or holds on a locked arena.
sf::Vector2f cameraCentre(const World& world);

// Smallest and largest x the player's centre may take this frame.
float playerMinX(const World& world);
float playerMaxX(const World& world);

// Puts the player's centre at p, keeping the body's origin and radius.
void placePlayer(PlayerState& player, sf::Vector2f p);
