// The arena, moving the boss, phase changes, making its shots, and handing
// each frame's attack step to the boss's own file.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"

namespace bossimpl {

namespace {

// A full turn in radians, which spaces ring shots evenly round the boss.
constexpr float kTurn = 6.2831853f;
// However long a fight runs, the lists stay small enough for a cheap frame.
constexpr std::size_t kMaxEach = 400;

// Items past 400 in a list are dropped without notice.
template <typename T>
void push(std::vector<T>& list, const T& item) {
    if (list.size() < kMaxEach) list.push_back(item);
}

sf::Vector2f around(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

Arena arenaOf(const World& world) {
    Arena a;
    // The arena runs from `arenaLeft` to the end of the course.
    a.right = world.round.courseLength;
    a.left = world.round.arenaLeft;
    a.middle = (a.left + a.right) / 2.f;
    return a;
}

float clampToArena(const World& world, float x, float margin) {
    Arena a = arenaOf(world);
    // The max keeps the upper bound from falling below the lower one in a narrow arena. With left
    // 0, right 100 and margin 60, both bounds are 60, so any x becomes 60.
    return std::clamp(x, a.left + margin, std::max(a.left + margin, a.right - margin));
}

sf::Vector2f playerAt(const World& world) { return world.player.body.position; }

// Each call draws from the world's random state.
float randomBetween(World& world, float lo, float hi) { return lo + (hi - lo) * randomFraction(world.random); }

void setPhase(BossState& b, int phase) {
    b.phase = phase;
    b.phaseTime = 0.f;
    // The sub-timer is reset too, so attack steps keyed on it start fresh in every phase.
    b.subTimer = 0.f;
}

bool moveTo(BossState& b, sf::Vector2f p, float speed, float dt) {
    sf::Vector2f d = p - b.position;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // A negative speed counts as 0.
    float step = std::max(speed, 0.f) * dt;
    // Within one step of p, the boss snaps onto it. At distance 0 it also returns, which avoids
    // dividing by zero. At 220 px/s with dt = 1/60, a step is about 3.7 px.
    if (distance <= step || distance <= 0.f) {
        b.position = p;
        return true;
    }
    b.position += d * (step / distance);
    return false;
}

void startRest(BossState& b, float y, float speed, float time) {
    b.restY = y;
    b.restSpeed = speed;
    b.restTime = time;
    setPhase(b, BossPhase::Sinking);
}

void fireAimedShot(BossState& b, sf::Vector2f from, sf::Vector2f towards, float speed) {
    sf::Vector2f d = towards - from;
    // The length is floored at 1, so a target on the muzzle does not divide by zero.
    float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
    push(b.shots.aimed, BossShot{from, d * (speed / len)});
}

void fireBurstRing(BossState& b, int count, float turn, float out, float speed) {
    for (int i = 0; i < count; ++i) {
        // With count 4 and turn 0, the shots leave at angles 0, π/2, π and 3π/2. A count of 0
        // fires nothing.
        sf::Vector2f u = around(turn + kTurn * float(i) / float(count));
        push(b.shots.bursts, BossShot{b.position + u * out, u * speed});
    }
}

void fireSpiralVolley(BossState& b, int count, float turn, float out, float speed) {
    for (int i = 0; i < count; ++i) {
        sf::Vector2f u = around(turn + kTurn * float(i) / float(count));
        push(b.shots.spirals, BossShot{b.position + u * out, u * speed});
    }
}

void fireHomingRing(BossState& b, int count, float turn, float out, float speed, float homingSpeed) {
    for (int i = 0; i < count; ++i) {
        sf::Vector2f u = around(turn + kTurn * float(i) / float(count));
        HomingShot h;
        h.position = b.position + u * out;
        h.velocity = u * speed;
        h.homingSpeed = homingSpeed;
        push(b.shots.homing, h);
    }
}

void dropRock(BossState& b, sf::Vector2f at, sf::Vector2f velocity) { push(b.shots.rocks, BossShot{at, velocity}); }

void launchTorpedo(BossState& b, sf::Vector2f at, float direction) {
    // Any non-negative direction, 0 included, goes right.
    push(b.shots.torpedoes, Torpedo{at, direction < 0.f ? -1.f : 1.f});
}

void sendShockwave(BossState& b, float x, float direction) {
    push(b.shots.shockwaves, Shockwave{x, direction < 0.f ? -1.f : 1.f});
}

float waitTime(const BossState& b) {
    switch (b.kind) {
        case BossKind::PropellerBot:
        case BossKind::HoverPod:
            return 4.f;
        case BossKind::LaserDrone:
            return b.faster ? 1.1f : 1.8f;
        case BossKind::PufferBot:
        case BossKind::FlameSpinner:
            return 2.f;
        case BossKind::NovaSentinel:
            // The Nova Sentinel waits less as its speed factor grows: 1.0 s at a factor of 1.3.
            return 1.3f / bossSpeedFactor(b);
        case BossKind::EclipseEngine:
            return b.gentle ? 2.9f : 2.2f;
        default:
            return 2.5f;  // Neon Mech, Submarine, Magma Driller
    }
}

// Two kinds share each attack file. A kind not listed chooses no attack.
void chooseAttack(World& world, BossState& b) {
    switch (b.kind) {
        case BossKind::PropellerBot:
        case BossKind::HoverPod:
            chooseLandAttack(world, b);
            break;
        case BossKind::LaserDrone:
        case BossKind::NeonMech:
            chooseMachineAttack(world, b);
            break;
        case BossKind::PufferBot:
        case BossKind::Submarine:
            chooseWaterAttack(world, b);
            break;
        case BossKind::FlameSpinner:
        case BossKind::MagmaDriller:
            chooseHotAttack(world, b);
            break;
        case BossKind::NovaSentinel:
        case BossKind::EclipseEngine:
            chooseStarAttack(world, b);
            break;
    }
}

bool runAttackPhase(World& world, BossState& b, float dt) {
    // The attack files are tried in turn, and the first one that claims the phase ends the search.
    return runLandPhase(world, b, dt) || runMachinePhase(world, b, dt) || runWaterPhase(world, b, dt) ||
           runHotPhase(world, b, dt) || runStarPhase(world, b, dt);
}

void patrolExtras(World& world, BossState& b, float dt) {
    // Only the Propeller Bot and the Hover Pod drop bombs while patrolling.
    if (b.kind == BossKind::PropellerBot || b.kind == BossKind::HoverPod) dropPatrolBombs(world, b, dt);
}

void everyFrameExtras(World& world, BossState& b, float dt) {
    // Only the Flame Spinner has per-frame extras: its fire orbs.
    if (b.kind == BossKind::FlameSpinner) spinFireOrbs(world, b, dt);
}

}  // namespace bossimpl
