// The arena, moving the boss, phase changes, making its shots, and handing
// each frame's attack step to the boss's own file.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/game_state.h"
#include "game/boss/boss_internal.h"

namespace bossimpl {

namespace {

constexpr float kTurn = 6.2831853f;
// However long a fight runs, the lists stay small enough for a cheap frame.
constexpr std::size_t kMaxEach = 400;

template <typename T>
void push(std::vector<T>& list, const T& item) {
    if (list.size() < kMaxEach) list.push_back(item);
}

sf::Vector2f around(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

Arena arenaOf(const GameState& gs) {
    Arena a;
    a.right = gs.round.courseLength;
    a.left = gs.round.arenaLeft;
    a.middle = (a.left + a.right) / 2.f;
    return a;
}

float clampToArena(const GameState& gs, float x, float margin) {
    Arena a = arenaOf(gs);
    return std::clamp(x, a.left + margin, std::max(a.left + margin, a.right - margin));
}

sf::Vector2f playerAt(const GameState& gs) { return gs.player.body.getPosition(); }

float randomBetween(float lo, float hi) { return lo + (hi - lo) * float(std::rand()) / float(RAND_MAX); }

void setPhase(BossState& b, int phase) {
    b.phase = phase;
    b.phaseTime = 0.f;
    b.subTimer = 0.f;
}

bool moveTo(BossState& b, sf::Vector2f p, float speed, float dt) {
    sf::Vector2f d = p - b.position;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    float step = std::max(speed, 0.f) * dt;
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
    float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
    push(b.shots.aimed, BossShot{from, d * (speed / len)});
}

void fireBurstRing(BossState& b, int count, float turn, float out, float speed) {
    for (int i = 0; i < count; ++i) {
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
            return 1.3f / bossSpeedFactor(b);
        case BossKind::EclipseEngine:
            return b.gentle ? 2.9f : 2.2f;
        default:
            return 2.5f;  // Neon Mech, Submarine, Magma Driller
    }
}

void chooseAttack(GameState& gs, BossState& b) {
    switch (b.kind) {
        case BossKind::PropellerBot:
        case BossKind::HoverPod:
            chooseLandAttack(gs, b);
            break;
        case BossKind::LaserDrone:
        case BossKind::NeonMech:
            chooseMachineAttack(gs, b);
            break;
        case BossKind::PufferBot:
        case BossKind::Submarine:
            chooseWaterAttack(gs, b);
            break;
        case BossKind::FlameSpinner:
        case BossKind::MagmaDriller:
            chooseHotAttack(gs, b);
            break;
        case BossKind::NovaSentinel:
        case BossKind::EclipseEngine:
            chooseStarAttack(gs, b);
            break;
    }
}

bool runAttackPhase(GameState& gs, BossState& b, float dt) {
    return runLandPhase(gs, b, dt) || runMachinePhase(gs, b, dt) || runWaterPhase(gs, b, dt) ||
           runHotPhase(gs, b, dt) || runStarPhase(gs, b, dt);
}

void patrolExtras(GameState& gs, BossState& b, float dt) {
    if (b.kind == BossKind::PropellerBot || b.kind == BossKind::HoverPod) dropPatrolBombs(gs, b, dt);
}

void everyFrameExtras(GameState& gs, BossState& b, float dt) {
    if (b.kind == BossKind::FlameSpinner) spinFireOrbs(gs, b, dt);
}

}  // namespace bossimpl
