// Machine-world bosses: the Laser Drone (round 2) follows the player and
// fires beams straight down; the Neon Mech (round 3) takes turns between
// charging the arena floor (first) and a volley of aimed shots.
#include <cmath>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/round/round_flow.h"

namespace bossimpl {

namespace {

bool isMachineBoss(const BossState& b) { return b.kind == BossKind::LaserDrone || b.kind == BossKind::NeonMech; }

// Sets the beams per attack: 3 for the normal drone. The faster drone fires 4, or 5 once at half
// health.
int laserBeams(const BossState& b) {
    if (!b.faster) return 3;
    return bossHalfHealth(b) ? 5 : 4;
}

void startBeam(BossState& b) {
    setPhase(b, BossPhase::LaserBeam);
    if (!b.faster) return;
    // Only the faster drone also sends a shockwave each way along the ground as a beam starts.
    sendShockwave(b, b.position.x - 30.f, -1.f);
    sendShockwave(b, b.position.x + 30.f, 1.f);
}

void beamStep(World& world, BossState& b) {
    // The beam hurts for its first 0.7 s, only below the drone and within 16 + 0.6 × the player's
    // radius sideways. For example, radius 20 gives 28 px.
    if (b.phaseTime < 0.7f) {
        sf::Vector2f p = playerAt(world);
        float reach = 16.f + 0.6f * world.player.body.radius;
        if (std::fabs(p.x - b.position.x) < reach && p.y > b.position.y) hurtPlayer(world);
        return;
    }
    // Counts finished beams. The drone either aims again or rests low, for 1.9 s if faster and 2.8
    // s otherwise.
    b.volleyCount += 1;
    if (b.volleyCount < laserBeams(b))
        setPhase(b, BossPhase::LaserAim);
    else
        startRest(b, 480.f, 300.f, b.faster ? 1.9f : 2.8f);
}

bool laserPhase(World& world, BossState& b, float dt) {
    switch (b.phase) {
        case BossPhase::LaserAim: {
            // While aiming, it follows the player's x, kept 50 px inside the arena edges, and
            // fires once the aim time runs out.
            moveTo(b, {clampToArena(world, playerAt(world).x, 50.f), b.baseHeight}, laserFollowSpeed(b), dt);
            if (b.phaseTime >= laserAimTime(b)) startBeam(b);
            return true;
        }
        case BossPhase::LaserBeam:
            beamStep(world, b);
            return true;
        default:
            return false;
    }
}

void landMech(BossState& b) { startRest(b, kBossLandY, 400.f, 2.4f); }

// The player stands on the ground line inside the arena.
bool standsOnArenaFloor(const World& world) {
    Arena a = arenaOf(world);
    float x = playerAt(world).x;
    // Needs the player on the ground, on terrain and within the arena's x range, so a jump avoids
    // the charged floor.
    return world.player.onGround && world.player.onTerrain && x >= a.left && x <= a.right;
}

bool mechPhase(World& world, BossState& b, float dt) {
    float f = bossSpeedFactor(b);
    switch (b.phase) {
        case BossPhase::MechVolley:
            b.subTimer += dt;
            // Fires three shots, 0.5 / f s apart and at most one per frame. Each is aimed at where
            // the player is at that moment, moving at 280 * f px/s.
            if (b.volleyCount < 3 && b.subTimer >= 0.5f / f) {
                b.subTimer -= 0.5f / f;
                b.volleyCount += 1;
                fireAimedShot(b, b.position + sf::Vector2f(0.f, 20.f), playerAt(world), 280.f * f);
            }
            if (b.volleyCount >= 3) setPhase(b, BossPhase::MechPause);
            return true;
        case BossPhase::MechPause:
            if (b.phaseTime >= 0.7f) landMech(b);
            return true;
        case BossPhase::FloorWarn:
            // The floor attack is 1.4 s of warning, then 1.4 s during which standing on the floor
            // hurts. Then the mech lands.
            if (b.phaseTime >= 1.4f) setPhase(b, BossPhase::FloorCharged);
            return true;
        case BossPhase::FloorCharged:
            if (b.phaseTime >= 1.4f)
                landMech(b);
            else if (standsOnArenaFloor(world))
                hurtPlayer(world);
            return true;
        default:
            return false;
    }
}

}  // namespace

// The faster drone follows for a shorter time, and shorter still once hurt.
float laserAimTime(const BossState& b) {
    // Aim times are 1.1 s for the normal drone, 0.75 s for the faster one and 0.6 s once it is at
    // half health.
    if (!b.faster) return 1.1f;
    return bossHalfHealth(b) ? 0.6f : 0.75f;
}

// For example, the faster drone with one point lost follows at 330 × 1.12 = 369.6 px/s.
float laserFollowSpeed(const BossState& b) { return (b.faster ? 330.f : 240.f) * bossSpeedFactor(b); }

void chooseMachineAttack(World& world, BossState& b) {
    (void)world;
    b.volleyCount = 0;
    if (b.kind == BossKind::LaserDrone) {
        setPhase(b, BossPhase::LaserAim);
        return;
    }
    // alternate starts true, so the Neon Mech charges the floor first, then fires volleys, and
    // keeps switching.
    bool charge = b.alternate;
    b.alternate = !b.alternate;
    setPhase(b, charge ? BossPhase::FloorWarn : BossPhase::MechVolley);
}

bool runMachinePhase(World& world, BossState& b, float dt) {
    if (!isMachineBoss(b)) return false;
    return b.kind == BossKind::LaserDrone ? laserPhase(world, b, dt) : mechPhase(world, b, dt);
}

}  // namespace bossimpl
