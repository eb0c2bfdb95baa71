// Open-land bosses: the Propeller Bot (round 2) and the Hover Pod (round 3).
// Both drop bombs while patrolling and sweep low across the arena; the
// Hover Pod takes turns between the sweep and a slam, slam first.
#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/objects/objects.h"

namespace bossimpl {

namespace {

constexpr float kLowY = 480.f;

bool isLandBoss(const BossState& b) { return b.kind == BossKind::PropellerBot || b.kind == BossKind::HoverPod; }

// farSide is the arena edge opposite the half the boss is in, 60 px inside it. The sweep ends
// there.
void startSweep(World& world, BossState& b) {
    Arena a = arenaOf(world);
    bool leftHalf = b.position.x < a.middle;
    b.farSide = leftHalf ? a.right - 60.f : a.left + 60.f;
    setPhase(b, BossPhase::SweepLow);
}

// Its own side: the arena edge nearer to it, 60 px in.
float ownSide(const World& world, const BossState& b) {
    Arena a = arenaOf(world);
    // Chooses the edge opposite farSide. The boss first drops low on its own side, then crosses
    // the whole arena.
    return b.farSide > a.middle ? a.left + 60.f : a.right - 60.f;
}

void slamLanded(World& world, BossState& b) {
    sf::Vector2f at = b.position;
    // The landing throws bursts 40 px to each side on the ground and shockwaves starting 50 px
    // out, heading away. It then goes straight to Resting for 1.3 s, because the boss is already
    // on the floor.
    addBurst(world, {at.x - 40.f, 511.f}, 25.f);
    addBurst(world, {at.x + 40.f, 511.f}, 25.f);
    sendShockwave(b, at.x - 50.f, -1.f);
    sendShockwave(b, at.x + 50.f, 1.f);
    b.restTime = 1.3f;
    setPhase(b, BossPhase::Resting);
}

}  // namespace

void dropPatrolBombs(World& world, BossState& b, float dt) {
    // Drops a bomb every 0.9 / f s. For example, with three points lost f = 1.36 and the interval
    // is about 0.66 s. When kMaxBombs bombs already exist, that bomb is skipped but the timer
    // still advances.
    float every = 0.9f / bossSpeedFactor(b);
    b.subTimer += dt;
    if (b.subTimer < every) return;
    b.subTimer -= every;
    if (world.objects.bombs.size() < kMaxBombs) world.objects.bombs.push_back(Bomb{b.position + sf::Vector2f(0.f, 40.f), 0.f});
}

void chooseLandAttack(World& world, BossState& b) {
    // Only the Hover Pod alternates, starting with the slam because alternate starts true. The
    // Propeller Bot always sweeps.
    bool slam = b.kind == BossKind::HoverPod && b.alternate;
    if (b.kind == BossKind::HoverPod) b.alternate = !b.alternate;
    if (slam)
        setPhase(b, BossPhase::SlamFollow);
    else
        startSweep(world, b);
}

bool runLandPhase(World& world, BossState& b, float dt) {
    if (!isLandBoss(b)) return false;
    using namespace BossPhase;
    float f = bossSpeedFactor(b);
    switch (b.phase) {
        case SweepLow:
            if (moveTo(b, {ownSide(world, b), kLowY}, 320.f * f, dt)) setPhase(b, SweepWait);
            return true;
        case SweepWait:
            if (b.phaseTime >= 0.5f) setPhase(b, Sweep);
            return true;
        case Sweep:
            if (moveTo(b, {b.farSide, kLowY}, 380.f * f, dt)) setPhase(b, Rising);
            return true;
        case SlamFollow:
            // Follows the player for 1.2 s, then holds still until 1.6 s, giving 0.4 s of warning
            // before the drop.
            if (b.phaseTime < 1.2f)
                moveTo(b, {clampToArena(world, playerAt(world).x, 60.f), b.baseHeight}, 300.f * f, dt);
            else if (b.phaseTime >= 1.6f)
                setPhase(b, SlamDrop);
            return true;
        case SlamDrop:
            // The drop speed is fixed at 750 px/s, not scaled by lost hit points. The landing
            // handles the bursts and the rest.
            if (moveTo(b, {b.position.x, kBossLandY}, 750.f, dt)) slamLanded(world, b);
            return true;
        default:
            return false;
    }
}

}  // namespace bossimpl
