// Hot-ground bosses: the Flame Spinner (round 2) circles four fire orbs
// round itself, chases the player and throws rocks; the Magma Driller
// (round 3) takes turns between drilling under the player (first) and a
// rain of rocks.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"

namespace bossimpl {

namespace {

// Caps how fast the orb radius moves toward its target. At 60 fps, going from 55 to 115 takes
// about 60/140 ≈ 0.43 s.
constexpr float kOrbSpeed = 140.f;  // px/s the orbit radius may change
constexpr float kGroundBurstY = 515.f;

bool isHotBoss(const BossState& b) { return b.kind == BossKind::FlameSpinner || b.kind == BossKind::MagmaDriller; }

// Five rocks start at the boss with sideways speeds from -220 to 220 px/s plus extra, all thrown
// upward at 420 px/s. With extra 55 the whole fan shifts right.
void throwRocks(BossState& b, float extra) {
    static const float xs[] = {-220.f, -110.f, 0.f, 110.f, 220.f};
    for (float x : xs) dropRock(b, b.position, {x + extra, -420.f});
}

bool spinnerPhase(World& world, BossState& b, float dt) {
    float f = bossSpeedFactor(b);
    switch (b.phase) {
        case BossPhase::SpinChase:
            // Chases the player's x, kept 80 px inside the arena edges, 40 px below its hovering
            // height, at 110 * f px/s.
            moveTo(b, {clampToArena(world, playerAt(world).x, 80.f), b.baseHeight + 40.f}, 110.f * f, dt);
            if (b.phaseTime >= 3.f) setPhase(b, BossPhase::SpinThrow);
            return true;
        case BossPhase::SpinThrow:
            // Two volleys, at 0.3 s and 1.2 s; the second one 55 px/s further right.
            if ((b.volleyCount == 0 && b.phaseTime >= 0.3f) || (b.volleyCount == 1 && b.phaseTime >= 1.2f)) {
                throwRocks(b, 55.f * float(b.volleyCount));
                b.volleyCount += 1;
            }
            // Ends the attack 2.1 s in, after both volleys have fired, with a rest that sinks to y
            // 480 at 250 px/s for 2.6 s.
            if (b.phaseTime >= 2.1f) startRest(b, 480.f, 250.f, 2.6f);
            return true;
        default:
            return false;
    }
}

// The driller's rest sets it down on the arena floor at 400 px/s and keeps it there for 2.4 s.
void landDriller(BossState& b) { startRest(b, kBossLandY, 400.f, 2.4f); }

void drillDown(World& world, BossState& b, float dt) {
    float before = b.position.y;
    bool down = moveTo(b, {b.position.x, 640.f}, 450.f, dt);
    // Comparing the heights before and after the move fires the burst only on the frame the
    // driller crosses y 515 going down, not every frame it is below.
    if (before < kGroundBurstY && b.position.y >= kGroundBurstY) addBurst(world, {b.position.x, kGroundBurstY}, 30.f);
    if (down) setPhase(b, BossPhase::Underground);
}

void erupt(World& world, BossState& b) {
    float x = b.position.x;
    addBurst(world, {x, kGroundBurstY}, 45.f);
    dropRock(b, {x - 10.f, 500.f}, {-160.f, -380.f});
    dropRock(b, {x + 10.f, 500.f}, {160.f, -380.f});
    setPhase(b, BossPhase::DrillUp);
}

// Every third rock falls above the player, the others anywhere in the arena.
void dropRainRock(World& world, BossState& b) {
    Arena a = arenaOf(world);
    b.volleyCount += 1;
    // volleyCount is raised before the test, so the 3rd, 6th, … rocks fall above the player. The
    // others land anywhere from 40 to 759 px past the arena's left edge.
    float x = b.volleyCount % 3 == 0 ? playerAt(world).x : randomBetween(world, a.left + 40.f, a.left + 759.f);
    dropRock(b, {x, -40.f}, {0.f, 0.f});
}

bool drillerPhase(World& world, BossState& b, float dt) {
    float f = bossSpeedFactor(b);
    switch (b.phase) {
        case BossPhase::DrillDown:
            drillDown(world, b, dt);
            return true;
        case BossPhase::Underground:
            // Underground, it follows the player's x at 640 px depth for 1.6 s and then erupts
            // under the player's last position.
            moveTo(b, {clampToArena(world, playerAt(world).x, 60.f), 640.f}, 260.f * f, dt);
            if (b.phaseTime >= 1.6f) erupt(world, b);
            return true;
        case BossPhase::DrillUp:
            // Rises at a fixed 650 px/s to its hovering height. Only then does the rest start,
            // which takes it back down to the floor.
            if (moveTo(b, {b.position.x, b.baseHeight}, 650.f, dt)) landDriller(b);
            return true;
        case BossPhase::RockDrop:
            moveTo(b, {arenaOf(world).middle, 150.f}, 300.f * f, dt);
            b.subTimer += dt;
            // Drops rocks every 0.32 / f s, at most one per frame. For example, with two points
            // lost f = 1.24 and the interval is about 0.26 s. Subtracting the interval keeps the
            // leftover time, so the rhythm does not drift.
            if (b.subTimer >= 0.32f / f) {
                b.subTimer -= 0.32f / f;
                dropRainRock(world, b);
            }
            // Stops after eight rocks, counted by dropRainRock.
            if (b.volleyCount >= 8) setPhase(b, BossPhase::RockPause);
            return true;
        case BossPhase::RockPause:
            if (b.phaseTime >= 1.2f) landDriller(b);
            return true;
        default:
            return false;
    }
}

// Orbs spread wide (115) while chasing. They pull in to 0 during rests and at the end of the
// fight, and sit at 55 otherwise.
float orbTarget(const BossState& b) {
    switch (b.phase) {
        case BossPhase::SpinChase:
            return 115.f;
        case BossPhase::Sinking:
        case BossPhase::Resting:
        case BossPhase::Defeated:
        case BossPhase::Escaping:
        case BossPhase::Beaten:
            return 0.f;
        default:
            return 55.f;
    }
}

}  // namespace

sf::Vector2f fireOrbAt(const BossState& b, int i) {
    // 1.5707964 rad is a quarter turn, so the four orbs stay 90° apart around the boss.
    float a = b.orbitAngle + 1.5707964f * float(i);
    return b.position + sf::Vector2f(std::cos(a), std::sin(a)) * b.orbitRadius;
}

void turnFireOrbs(BossState& b, float dt) {
    float step = kOrbSpeed * dt;
    // Moves the radius toward its target by at most step. It never overshoots because the
    // difference is clamped to ±step.
    b.orbitRadius += std::clamp(orbTarget(b) - b.orbitRadius, -step, step);
    // Orbs turn 5 rad/s while chasing and 2.5 rad/s otherwise.
    b.orbitAngle += (b.phase == BossPhase::SpinChase ? 5.f : 2.5f) * dt;
}

void spinFireOrbs(World& world, BossState& b, float dt) {
    turnFireOrbs(b, dt);
    // Pulled-in orbs (radius at or below kFireOrbsHurtAbove) and an untouchable boss do no harm.
    // The loop returns after the first hit, so only one hurt happens per frame.
    if (!bossTouchable(b) || b.orbitRadius <= kFireOrbsHurtAbove) return;
    for (int i = 0; i < 4; ++i)
        if (touchesPlayer(world.player, fireOrbAt(b, i), kFireOrbRadius)) {
            hurtPlayer(world);
            return;
        }
}

void chooseHotAttack(World& world, BossState& b) {
    (void)world;
    b.volleyCount = 0;
    if (b.kind == BossKind::FlameSpinner) {
        setPhase(b, BossPhase::SpinChase);
        return;
    }
    // alternate starts true, so the driller drills first and then switches between drilling and
    // rock rain on each attack.
    bool drill = b.alternate;
    b.alternate = !b.alternate;
    setPhase(b, drill ? BossPhase::DrillDown : BossPhase::RockDrop);
}

bool runHotPhase(World& world, BossState& b, float dt) {
    if (!isHotBoss(b)) return false;
    // Returns false for phases these bosses do not own, so the caller can handle the shared
    // phases.
    return b.kind == BossKind::FlameSpinner ? spinnerPhase(world, b, dt) : drillerPhase(world, b, dt);
}

}  // namespace bossimpl
