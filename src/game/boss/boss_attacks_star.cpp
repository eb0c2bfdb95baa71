// The last zone's bosses. The Nova Sentinel (round 2) runs three attacks
// in turn: dashes at the player, two rings of homing shots, and a rain of
// rocks down the arena's lanes. The Eclipse Engine (round 3) takes turns
// between a spiral of shots (first) and stomps from above the player;
// world 0 meets a gentler engine.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/objects/objects.h"

namespace bossimpl {

namespace {

constexpr float kTurn = 6.2831853f;
constexpr int kLanes = 7;
// The rain's 14 slots run across the seven lanes left to right, then back right to left.
constexpr int kRainSlots = 2 * kLanes;  // out left to right, back right to left

bool isStarBoss(const BossState& b) { return b.kind == BossKind::NovaSentinel || b.kind == BossKind::EclipseEngine; }

// After every second attack the sentinel rests low; otherwise it rises.
void finishNovaAttack(BossState& b) {
    // repeatCount keeps counting across the sentinel's attacks. The 1st, 3rd, … attacks end by
    // rising; the 2nd, 4th, … end with a low rest at 420 px/s, 1.2 s at half health or 1.6 s
    // otherwise.
    b.repeatCount += 1;
    if (b.repeatCount % 2 == 0)
        startRest(b, 480.f, 420.f, bossHalfHealth(b) ? 1.2f : 1.6f);
    else
        setPhase(b, BossPhase::Rising);
}

void dashStep(World& world, BossState& b, float dt) {
    bool there = moveTo(b, b.target, 760.f * bossSpeedFactor(b), dt);
    // A dash ends on arrival or once 1.5 s have passed, whichever comes first.
    if (!there && b.phaseTime <= 1.5f) return;
    addBurst(world, b.position, 22.f);
    b.volleyCount += 1;
    // Makes 2 dashes per attack, or 3 at half health, each re-aimed through DashAim.
    if (b.volleyCount < (bossHalfHealth(b) ? 3 : 2))
        setPhase(b, BossPhase::DashAim);
    else
        finishNovaAttack(b);
}

void homingStep(BossState& b) {
    float f = bossSpeedFactor(b);
    int count = bossHalfHealth(b) ? 16 : 12;
    const float at[] = {0.3f, 1.3f};
    if (b.volleyCount < 2 && b.phaseTime >= at[b.volleyCount]) {
        // The second ring is turned by half the spacing between shots. With 12 shots that is
        // 2π/12/2 ≈ 0.26 rad, so its shots fill the gaps of the first ring.
        float turn = b.volleyCount == 0 ? 0.f : kTurn / float(count) / 2.f;
        fireHomingRing(b, count, turn, 30.f, 220.f, 300.f * f);
        b.volleyCount += 1;
    }
    if (b.phaseTime >= 2.6f) finishNovaAttack(b);
}

// 14 slots sweep the lanes out and back; the lane left free moves by 3 on
// the way back.
void rainStep(World& world, BossState& b, float dt) {
    float every = bossHalfHealth(b) ? 0.08f : 0.12f;
    b.subTimer += dt;
    // The loop can drop several rocks in one long frame. Slot s takes lane s on the way out and
    // lane 13 − s on the way back. With emptyLane 5, lane 5 is left free going out and lane
    // (5+3)%7 = 1 coming back. Skipped slots still use their time.
    while (b.subTimer >= every && b.volleyCount < kRainSlots) {
        b.subTimer -= every;
        int slot = b.volleyCount++;
        bool out = slot < kLanes;
        int lane = out ? slot : kRainSlots - 1 - slot;
        int empty = out ? b.emptyLane : (b.emptyLane + 3) % kLanes;
        if (lane == empty) continue;
        Arena a = arenaOf(world);
        float width = (a.right - a.left) / float(kLanes);
        // Each rock starts at the centre of its lane, above the top of the screen, already falling
        // at 120 px/s.
        dropRock(b, {a.left + width * (float(lane) + 0.5f), -40.f}, {0.f, 120.f});
    }
    if (b.volleyCount >= kRainSlots) finishNovaAttack(b);
}

bool novaPhase(World& world, BossState& b, float dt) {
    switch (b.phase) {
        case BossPhase::DashAim:
            if (b.phaseTime <= 0.45f) {
                sf::Vector2f p = playerAt(world);
                // The target is fixed after 0.45 s, with its height capped at 480. The aim ends at
                // 0.65 / √f s; for example, f = 1.48 gives about 0.53 s.
                b.target = {clampToArena(world, p.x, 50.f), std::min(p.y, 480.f)};
            }
            if (b.phaseTime >= 0.65f / std::sqrt(bossSpeedFactor(b))) setPhase(b, BossPhase::Dash);
            return true;
        case BossPhase::Dash:
            dashStep(world, b, dt);
            return true;
        case BossPhase::HomingRings:
            homingStep(b);
            return true;
        case BossPhase::LaneRain:
            rainStep(world, b, dt);
            return true;
        default:
            return false;
    }
}

void restEngine(BossState& b) { startRest(b, 480.f, 250.f, b.gentle ? 3.6f : 2.6f); }

// Makes 3 stomps, or 2 for the gentle engine, plus one more at half health.
int stompCount(const BossState& b) {
    int n = b.gentle ? 2 : 3;
    return bossHalfHealth(b) ? n + 1 : n;
}

void spiralStep(World& world, BossState& b, float dt) {
    float f = std::min(bossSpeedFactor(b), 1.5f);
    moveTo(b, {arenaOf(world).middle, b.baseHeight}, 260.f, dt);
    float every = b.gentle ? 0.2f : 0.13f;
    float end = b.gentle ? 2.8f : 3.5f;
    int count = !b.gentle && bossHalfHealth(b) ? 3 : 2;
    float speed = (b.gentle ? 150.f : 190.f) * f;
    // Volleys fire at 0.5 + every × n s and stop before end. The gentle engine fires 12 (0.5 to
    // 2.7 s); the other fires 24 (0.5 to 3.49 s). Each volley turns 0.33 rad further.
    while (b.phaseTime < end && b.phaseTime >= 0.5f + every * float(b.volleyCount)) {
        fireSpiralVolley(b, count, b.spin, 40.f, speed);
        b.spin += 0.33f;
        b.volleyCount += 1;
    }
    if (b.phaseTime >= end) restEngine(b);
}

void stompLanded(World& world, BossState& b) {
    float x = b.position.x;
    addBurst(world, {x - 35.f, 511.f}, 25.f);
    addBurst(world, {x + 35.f, 511.f}, 25.f);
    b.repeatCount += 1;
    // Before the last stomp, it waits briefly and stomps again. The last stomp also sends
    // shockwaves both ways and starts the rest.
    if (b.repeatCount < stompCount(b)) {
        setPhase(b, BossPhase::StompLanded);
        return;
    }
    sendShockwave(b, x - 50.f, -1.f);
    sendShockwave(b, x + 50.f, 1.f);
    restEngine(b);
}

bool eclipsePhase(World& world, BossState& b, float dt) {
    float f = std::min(bossSpeedFactor(b), 1.5f);
    switch (b.phase) {
        case BossPhase::Spiral:
            spiralStep(world, b, dt);
            return true;
        case BossPhase::StompWait:
            if (b.phaseTime < 0.35f) return true;
            // After 0.35 s it jumps directly above the player at height 170, rather than flying
            // there.
            b.position = {clampToArena(world, playerAt(world).x, 60.f), 170.f};
            setPhase(b, BossPhase::StompFollow);
            return true;
        case BossPhase::StompFollow:
            // Follows the player for 0.85 s, holds until stompHoldTime, then drops at 900 px/s.
            if (b.phaseTime < 0.85f)
                moveTo(b, {clampToArena(world, playerAt(world).x, 60.f), 170.f}, 260.f * f, dt);
            else if (b.phaseTime >= stompHoldTime(b))
                setPhase(b, BossPhase::StompDrop);
            return true;
        case BossPhase::StompDrop:
            if (moveTo(b, {b.position.x, kBossLandY}, 900.f, dt)) stompLanded(world, b);
            return true;
        case BossPhase::StompLanded:
            if (b.phaseTime >= 0.45f) setPhase(b, BossPhase::StompWait);
            return true;
        default:
            return false;
    }
}

}  // namespace

float stompHoldTime(const BossState& b) { return b.gentle ? 1.6f : 1.2f; }

void chooseStarAttack(World& world, BossState& b) {
    b.volleyCount = 0;
    if (b.kind == BossKind::NovaSentinel) {
        // The sentinel cycles dash, homing rings, lane rain. It only picks a random free lane when
        // the rain comes up.
        int attack = b.attackCycle % 3;
        b.attackCycle += 1;
        if (attack == 2) b.emptyLane = nextRandom(world.random) % kLanes;
        setPhase(b, attack == 0 ? BossPhase::DashAim : attack == 1 ? BossPhase::HomingRings : BossPhase::LaneRain);
        return;
    }
    bool spiral = b.alternate;
    b.alternate = !b.alternate;
    // repeatCount is reset here so it counts the stomps of this attack only.
    b.repeatCount = 0;
    setPhase(b, spiral ? BossPhase::Spiral : BossPhase::StompWait);
}

bool runStarPhase(World& world, BossState& b, float dt) {
    if (!isStarBoss(b)) return false;
    return b.kind == BossKind::NovaSentinel ? novaPhase(world, b, dt) : eclipsePhase(world, b, dt);
}

}  // namespace bossimpl
