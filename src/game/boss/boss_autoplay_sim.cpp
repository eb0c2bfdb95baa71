// The fight player's look ahead. The player is moved as the movement rules
// move it on flat ground or in water; the boss is moved by a rough copy of
// its phases (following the simulated player where the real boss follows
// the player); shots, bombs and shockwaves by their own rules.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/boss/boss_autoplay_sim.h"
#include "game/boss/boss_internal.h"
#include "game/objects/objects.h"

using namespace bossimpl;

namespace bossbot {

namespace {

// Each look-ahead step is a sixtieth of a second, so the usual 0.7 s horizon runs about 42 steps
// and the longest, 1.4 s, about 84.
constexpr float kStep = 1.f / 60.f;

// A circle that stands in for the player; `at` is its centre and its bottom is `at.y + radius`.
// lookAhead overwrites every field from the real player.
struct SimPlayer {
    sf::Vector2f at;
    float vy = 0.f;
    bool onGround = false;
    float radius = 25.f;
};

// One look ahead's state. The boss and the bombs are copies, so moving and hitting them here never
// changes the real world. `world` is only read, for physics, the arena, the ground line and the
// round's flags. `out` collects the result as the steps run.
struct Sim {
    const World& world;
    Choice choice;
    SimPlayer p;
    BossState boss;  // a copy, moved on roughly
    std::vector<Bomb> bombs;
    float t = 0.f;
    Outlook out;

    float groundAt(float x) const { return groundHeightAt(world.round.course.groundLine, x); }
    // Two circles touch when their centres are closer than the sum of the radii; squared lengths
    // are compared, so no square root is needed. The test is strict: a 25 px player and a 10 px
    // bomb exactly 35 px apart do not touch.
    bool touches(sf::Vector2f q, float radius) const {
        sf::Vector2f d = p.at - q;
        float reach = radius + p.radius;
        return reach * reach > d.x * d.x + d.y * d.y;
    }
    // Only the first hurt is kept, so `hurtAt` is the earliest one. `invulnerableTime` is compared
    // with the simulated time, so it counts as seconds left from the start of the look ahead. An
    // active or charging form protects for the whole run.
    void hurt() {
        bool protectedNow = t < world.round.invulnerableTime || world.round.form.active || world.round.form.charging;
        if (protectedNow || out.hurt) return;
        out.hurt = true;
        out.hurtAt = t;
    }
};

// Steps run in this order: jump, run, gravity, then ground. y grows downwards, so water is below
// `waterLevel` and the ground is reached as y increases.
void movePlayer(Sim& s) {
    const World& world = s.world;
    SimPlayer& p = s.p;
    bool under = p.at.y > world.round.waterLevel;
    // A jump starts only from the ground, and it is weaker under water (0.85 of the jump
    // velocity).
    if (s.choice.jump && p.onGround) {
        p.vy = world.physics.jumpVelocity * (under ? 0.85f : 1.f);
        p.onGround = false;
    }
    float speed = world.physics.runSpeed * (under ? 0.8f : 1.f);
    Arena a = arenaOf(world);
    // The player is kept a radius inside the arena's edges, at 0.8 of the run speed under water.
    p.at.x = std::clamp(p.at.x + float(directionAt(s.choice, p.at.x)) * speed * kStep, a.left + p.radius, a.right - p.radius);
    // Under water, gravity is 0.45 as strong and the fall speed is capped at 230, so the player
    // sinks slowly rather than dropping.
    if (under)
        p.vy = std::min(p.vy + world.physics.gravity * 0.45f * kStep, 230.f);
    else
        p.vy += world.physics.gravity * kStep;
    p.at.y += p.vy * kStep;
    float ground = s.groundAt(p.at.x);
    // Landing needs `vy >= 0`, so a jump's upward speed is not cancelled in the step it starts.
    // The ground is taken at the new x, which snaps the player onto raised ground.
    p.onGround = p.vy >= 0.f && p.at.y + p.radius >= ground;
    if (p.onGround) {
        p.at.y = ground - p.radius;
        p.vy = 0.f;
    }
}

// A rough copy of the boss's phases over the look ahead.
void moveBoss(Sim& s) {
    using namespace BossPhase;
    const World& world = s.world;
    BossState& b = s.boss;
    float f = bossSpeedFactor(b), dt = kStep, px = s.p.at.x;
    Arena a = arenaOf(world);
    // The phase time and the hit cooldown advance as updateBoss advances them, so the thresholds
    // below and the cooldown in touchBoss line up with the real fight.
    b.phaseTime += dt;
    b.hitCooldown = std::max(b.hitCooldown - dt, 0.f);
    // The orbs are turned here so that bossDangers tests their positions for this step.
    if (b.kind == BossKind::FlameSpinner) turnFireOrbs(b, dt);
    // Only movement and phase changes are copied; attacks are not chosen. Phases that only move
    // (Rising, Sweep, SlamDrop, DrillUp, Dash, StompDrop) stay in their phase for the rest of the
    // look ahead.
    switch (b.phase) {
        case Patrol:
            b.position.x += b.direction * 160.f * f * dt;
            b.position.y = b.baseHeight + 10.f * std::sin(3.f * b.phaseTime);
            break;
        case Sinking:
            if (moveTo(b, {b.position.x, b.restY}, b.restSpeed, dt)) setPhase(b, Resting);
            break;
        case Resting:
            if (b.phaseTime >= b.restTime) setPhase(b, Rising);
            break;
        case Rising:
            moveTo(b, {b.position.x, b.baseHeight}, 220.f * f, dt);
            break;
        case SweepLow:
            moveTo(b, {b.farSide > a.middle ? a.left + 60.f : a.right - 60.f, 480.f}, 320.f * f, dt);
            break;
        case Sweep:
            moveTo(b, {b.farSide, 480.f}, 380.f * f, dt);
            break;
        case SlamFollow:
            // The slam follows the simulated player's x for 1.2 s, hovers until 1.6 s, then drops.
            if (b.phaseTime < 1.2f) moveTo(b, {clampToArena(world, px, 60.f), b.baseHeight}, 300.f * f, dt);
            if (b.phaseTime >= 1.6f) setPhase(b, SlamDrop);
            break;
        case SlamDrop:
            moveTo(b, {b.position.x, kBossLandY}, 750.f, dt);
            break;
        case LaserAim:
            // The beam starts once the aim time is spent. The faster drone also sends one
            // shockwave each way from 30 px either side; moveShots then carries them along this
            // run.
            moveTo(b, {clampToArena(world, px, 50.f), b.baseHeight}, laserFollowSpeed(b), dt);
            if (b.phaseTime < laserAimTime(b)) break;
            setPhase(b, LaserBeam);
            if (b.faster) {
                sendShockwave(b, b.position.x - 30.f, -1.f);
                sendShockwave(b, b.position.x + 30.f, 1.f);
            }
            break;
        case FloorWarn:
            if (b.phaseTime >= 1.4f) setPhase(b, FloorCharged);
            break;
        case Whirlpool:
            moveTo(b, {a.middle, b.baseHeight}, 200.f, dt);
            break;
        case SpinChase:
            moveTo(b, {clampToArena(world, px, 80.f), b.baseHeight + 40.f}, 110.f * f, dt);
            break;
        case DrillDown:
            if (moveTo(b, {b.position.x, 640.f}, 450.f, dt)) setPhase(b, Underground);
            break;
        case Underground:
            moveTo(b, {clampToArena(world, px, 60.f), 640.f}, 260.f * f, dt);
            if (b.phaseTime >= 1.6f) setPhase(b, DrillUp);
            break;
        case DrillUp:
            moveTo(b, {b.position.x, b.baseHeight}, 650.f, dt);
            break;
        case DashAim:
            // The dash target tracks the player until 0.45 s, with its y capped at 480. The dash
            // starts at 0.65 / sqrt(f): 0.65 s at f = 1, and 0.325 s at f = 4.
            if (b.phaseTime <= 0.45f) b.target = {clampToArena(world, px, 50.f), std::min(s.p.at.y, 480.f)};
            if (b.phaseTime >= 0.65f / std::sqrt(f)) setPhase(b, Dash);
            break;
        case Dash:
            moveTo(b, b.target, 760.f * f, dt);
            break;
        case Spiral:
            moveTo(b, {a.middle, b.baseHeight}, 260.f, dt);
            break;
        case StompWait:
            // After 0.35 s the boss jumps straight to 170 px above the player's x, with no travel.
            if (b.phaseTime >= 0.35f) {
                b.position = {clampToArena(world, px, 60.f), 170.f};
                setPhase(b, StompFollow);
            }
            break;
        case StompFollow:
            // It follows for 0.85 s at up to 1.5 times the base 260 px/s, then holds still until
            // stompHoldTime, then drops.
            if (b.phaseTime < 0.85f)
                moveTo(b, {clampToArena(world, px, 60.f), 170.f}, 260.f * std::min(f, 1.5f), dt);
            else if (b.phaseTime >= stompHoldTime(b))
                setPhase(b, StompDrop);
            break;
        case StompDrop:
            moveTo(b, {b.position.x, kBossLandY}, 900.f, dt);
            break;
        default:
            break;
    }
}

// Mirrors the real touch rule. A bounce sets the cooldown to 1 s, so repeated bounces within one
// look ahead count as a single hit. A side touch hurts only while the cooldown is 0.
void touchBoss(Sim& s) {
    BossState& b = s.boss;
    if (!bossTouchable(b) || !s.touches(b.position, kBossRadius)) return;
    bool fallsOnto = s.p.vy > 0.f && s.p.at.y < b.position.y - 12.f;
    if (fallsOnto || s.world.round.form.active) {
        s.p.vy = -450.f;
        s.out.bounces = true;
        if (b.hitCooldown <= 0.f) {
            s.out.hitsBoss = true;
            b.hitCooldown = 1.f;
        }
    } else if (b.hitCooldown <= 0.f) {
        s.hurt();
    }
}

// The beam hurts during its first 0.7 s, and only below the boss within 16 + 0.6r of its x; for r
// = 25 that is 31 px.
void bossDangers(Sim& s) {
    using namespace BossPhase;
    const BossState& b = s.boss;
    float r = s.p.radius;
    if (b.phase == LaserBeam && b.phaseTime < 0.7f && std::fabs(s.p.at.x - b.position.x) < 16.f + 0.6f * r &&
        s.p.at.y > b.position.y)
        s.hurt();
    // The charged floor hurts only a player on the ground during its first 1.4 s, so a choice that
    // keeps the player airborne avoids it.
    if (b.phase == FloorCharged && b.phaseTime < 1.4f && s.p.onGround) s.hurt();
    // The four fire orbs hurt only once their orbit radius is above 45.
    if (b.kind == BossKind::FlameSpinner && bossTouchable(b) && b.orbitRadius > kFireOrbsHurtAbove)
        for (int i = 0; i < 4; ++i)
            if (s.touches(fireOrbAt(b, i), kFireOrbRadius)) s.hurt();
}

// The velocity is updated before the position. A shot can hurt only while it is above ground level
// plus 4 px. Shots are never removed and fly on past their targets.
void moveStraight(Sim& s, std::vector<BossShot>& list, float radius, float gravity) {
    for (BossShot& shot : list) {
        shot.velocity.y += gravity * kStep;
        shot.position += shot.velocity * kStep;
        if (shot.position.y < s.groundAt(shot.position.x) + 4.f && s.touches(shot.position, radius)) s.hurt();
    }
}

void moveShots(Sim& s) {
    BossShots& shots = s.boss.shots;
    moveStraight(s, shots.aimed, 11.f, 0.f);
    moveStraight(s, shots.bursts, 6.f, 0.f);
    moveStraight(s, shots.spirals, 9.f, 0.f);
    // Rocks alone fall, at 700 px/s²; the other shots fly straight.
    moveStraight(s, shots.rocks, 12.f, 700.f);
    // Before they turn, homing shots keep (1 − 2.5/60) ≈ 0.958 of their speed each step.
    float keep = std::max(1.f - 2.5f * kStep, 0.f);
    for (HomingShot& h : shots.homing) {
        h.age += kStep;
        if (!h.turned) {
            h.velocity *= keep;
            // At 0.7 s a shot aims once at the simulated player at `homingSpeed`. The length is
            // floored at 1 so that a shot on the player's centre does not divide by zero.
            if (h.age >= 0.7f) {
                sf::Vector2f d = s.p.at - h.position;
                float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
                h.velocity = d * (h.homingSpeed / len);
                h.turned = true;
            }
        }
        h.position += h.velocity * kStep;
        // A homing shot older than 6 s no longer hurts.
        if (h.age <= 6.f && s.touches(h.position, 7.f)) s.hurt();
    }
    for (Torpedo& t : shots.torpedoes) {
        t.position.x += t.direction * 210.f * kStep;
        // A torpedo moves 210 px/s sideways while its y closes on the player by at most 70 px/s.
        t.position.y += std::clamp(s.p.at.y - t.position.y, -70.f * kStep, 70.f * kStep);
        if (s.touches(t.position, 10.f)) s.hurt();
    }
    for (Shockwave& w : shots.shockwaves) {
        w.x += w.direction * 320.f * kStep;
        bool near = std::fabs(s.p.at.x - w.x) < 0.6f * s.p.radius + 12.f;
        // A shockwave hurts when the player is within 0.6r + 12 of it sideways and the player's
        // bottom is lower than 28 px above the ground there.
        if (near && s.p.at.y + s.p.radius > s.groundAt(w.x) - 28.f) s.hurt();
    }
}

void moveBombs(Sim& s) {
    for (Bomb& bomb : s.bombs) {
        // A negative fall speed marks a bomb that has already gone off, so each bomb blasts only
        // once.
        if (bomb.fallSpeed < 0.f) continue;  // gone off already
        bomb.fallSpeed += s.world.physics.gravity * 0.6f * kStep;
        bomb.position.y += bomb.fallSpeed * kStep;
        bool landed = bomb.position.y + 10.f >= s.groundAt(bomb.position.x);
        // A falling bomb hurts on a 10 px touch. In the step it lands, the 30 px blast also
        // counts, and then the bomb is marked as gone off.
        if (s.touches(bomb.position, 10.f) || (landed && s.touches(bomb.position, 30.f))) s.hurt();
        if (landed) bomb.fallSpeed = -1.f;
    }
}

}  // namespace

int directionAt(const Choice& c, float x) {
    if (!c.seek) return c.direction;
    // The 8 px dead zone stops the player near `seekX` instead of flipping direction each step. At
    // x = 100 with seekX = 105, the direction is 0.
    return c.seekX < x - 8.f ? -1 : c.seekX > x + 8.f ? 1 : 0;
}

float lookAheadTime(const World& world) {
    const BossState& b = world.round.boss;
    if (b.phase != BossPhase::LaserAim) return kLookAhead;
    // While the drone aims, the look ahead covers the rest of the aim plus 0.2 s of the beam,
    // clamped to 0.7–1.4 s. With an aim time of 1.5 and a phase time of 0.6, that is 1.1 s.
    return std::clamp(laserAimTime(b) - b.phaseTime + 0.2f, kLookAhead, kLongestLook);
}

Outlook lookAhead(const World& world, Choice choice, float horizon) {
    Sim s{world, choice, {}, world.round.boss, world.objects.bombs, 0.f, {}};
    s.p.at = world.player.body.position;
    s.p.vy = world.player.velocityY;
    s.p.onGround = world.player.onGround;
    s.p.radius = world.player.radius;
    // The run stops at the first hurt, so for a hurt choice `endX` is where the player was hurt.
    // The player moves before the boss each step, so following bosses chase the new position.
    while (s.t < horizon && !s.out.hurt) {
        s.t += kStep;
        movePlayer(s);
        moveBoss(s);
        touchBoss(s);
        bossDangers(s);
        moveShots(s);
        moveBombs(s);
    }
    s.out.endX = s.p.at.x;
    return s.out;
}

}  // namespace bossbot
