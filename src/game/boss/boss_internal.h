#pragma once
#include <SFML/System/Vector2.hpp>

#include "game/boss/boss.h"

struct World;

// Helpers shared by the boss's own files: the arena, moving, phase changes,
// making shots, and each boss's attack steps.
namespace bossimpl {

struct Arena {
    float left = 0.f;
    float right = 0.f;
    float middle = 0.f;
};
Arena arenaOf(const World& world);
// x kept within the arena, `margin` px from its edges.
float clampToArena(const World& world, float x, float margin);
sf::Vector2f playerAt(const World& world);
float randomBetween(World& world, float lo, float hi);

// Starts a phase: its time and the sub-timer begin at 0.
void setPhase(BossState& b, int phase);
// Moves straight towards p by at most speed * dt; true once p is reached.
bool moveTo(BossState& b, sf::Vector2f p, float speed, float dt);
// The low rest after an attack: down (or up) to y at `speed`, then `time`
// seconds there, then rising.
void startRest(BossState& b, float y, float speed, float time);

// Shots.
void fireAimedShot(BossState& b, sf::Vector2f from, sf::Vector2f towards, float speed);
// `count` shots evenly round the boss, the first at angle `turn`, starting
// `out` px from its centre.
void fireBurstRing(BossState& b, int count, float turn, float out, float speed);
void fireSpiralVolley(BossState& b, int count, float turn, float out, float speed);
void fireHomingRing(BossState& b, int count, float turn, float out, float speed, float homingSpeed);
void dropRock(BossState& b, sf::Vector2f at, sf::Vector2f velocity);
void launchTorpedo(BossState& b, sf::Vector2f at, float direction);
void sendShockwave(BossState& b, float x, float direction);

// Per boss: the patrol's waiting time, the choice of the next attack, and
// the attack phases (true when the phase was one of the boss's own).
float waitTime(const BossState& b);
void chooseAttack(World& world, BossState& b);
bool runAttackPhase(World& world, BossState& b, float dt);
// Extras that run while patrolling (bombs) or every frame (fire orbs).
void patrolExtras(World& world, BossState& b, float dt);
void everyFrameExtras(World& world, BossState& b, float dt);

// The attack files.
void chooseLandAttack(World& world, BossState& b);
bool runLandPhase(World& world, BossState& b, float dt);
void dropPatrolBombs(World& world, BossState& b, float dt);

void chooseMachineAttack(World& world, BossState& b);
bool runMachinePhase(World& world, BossState& b, float dt);

void chooseWaterAttack(World& world, BossState& b);
bool runWaterPhase(World& world, BossState& b, float dt);

void chooseHotAttack(World& world, BossState& b);
bool runHotPhase(World& world, BossState& b, float dt);
void spinFireOrbs(World& world, BossState& b, float dt);
// The orbs' radius and angle move on (no contact).
void turnFireOrbs(BossState& b, float dt);

void chooseStarAttack(World& world, BossState& b);
bool runStarPhase(World& world, BossState& b, float dt);

// The Laser Drone's following time and speed before each beam.
float laserAimTime(const BossState& b);
float laserFollowSpeed(const BossState& b);
// How long the Eclipse Engine holds above the player before it drops.
float stompHoldTime(const BossState& b);

// Positions of the Flame Spinner's four fire orbs.
sf::Vector2f fireOrbAt(const BossState& b, int i);
constexpr float kFireOrbRadius = 12.f;
constexpr float kFireOrbsHurtAbove = 45.f;

}  // namespace bossimpl
