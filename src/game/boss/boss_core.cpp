// The boss's frame: arrival when the arena locks, the shared phases
// (arriving, patrol, the low rest, rising), the player's hits on it, its
// defeat, smoke and escape.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/boss/boss.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"

using namespace bossimpl;

namespace {

// A negative speed moves upwards, so the hit bounce throws the player up at 450 px/s. Times are in
// seconds.
constexpr float kArriveSpeed = 220.f;
constexpr float kPatrolSpeed = 160.f;
constexpr float kRiseSpeed = 220.f;
constexpr float kHitBounce = -450.f;
constexpr float kHitCooldown = 1.f;
constexpr float kLineTime = 3.5f;
constexpr float kDefeatTime = 2.5f;
constexpr float kEscapeSpeed = 260.f;
constexpr std::size_t kMaxSmoke = 120;

// The boss character's name as the lines write it, then the line.
std::string bossLine(const World& world, const std::string& line) {
    // The name is put directly in front of the line with nothing between, so any separator must be
    // part of the line text.
    CharacterRef who = bossCharacter(world.round.world);
    return characterName(who.world, who.index) + line;
}

// A new line replaces whatever is being shown and stays for 3.5 s.
void say(World& world, const std::string& line) {
    world.round.dialogueText = bossLine(world, line);
    world.round.dialogueTime = kLineTime;
}

// Past 120 puffs, new puffs are dropped. Each puff lives a random 0.7–1.1 s.
void addSmoke(World& world, BossState& b, sf::Vector2f at, float radius) {
    if (b.smoke.size() < kMaxSmoke)
        b.smoke.push_back(SmokePuff{at, radius, 0.f, randomBetween(world, 0.7f, 1.1f)});
}

// Puffs rise 30 px/s and are removed once their age reaches their life.
void updateSmoke(BossState& b, float dt) {
    for (SmokePuff& s : b.smoke) {
        s.age += dt;
        s.position.y -= 30.f * dt;
    }
    b.smoke.erase(std::remove_if(b.smoke.begin(), b.smoke.end(), [](const SmokePuff& s) { return s.age >= s.life; }),
                  b.smoke.end());
}

void arrive(World& world, BossState& b) {
    // The boss starts 100 px past the arena's right edge at height 80, then the Arriving phase
    // carries it to the middle.
    b.position = {arenaOf(world).right + 100.f, 80.f};
    setPhase(b, BossPhase::Arriving);
    if (world.round.round == 3) say(world, zoneAt(world.round.world, world.round.zone).bossIntro);
}

void patrol(World& world, BossState& b, float dt) {
    Arena a = arenaOf(world);
    // The boss turns back 100 px from either edge of the arena and bobs 10 px about its base
    // height.
    b.position.x += b.direction * kPatrolSpeed * bossSpeedFactor(b) * dt;
    if (b.position.x > a.right - 100.f)
        b.direction = -1.f;
    else if (b.position.x < a.left + 100.f)
        b.direction = 1.f;
    b.position.y = b.baseHeight + 10.f * std::sin(3.f * b.phaseTime);
    patrolExtras(world, b, dt);
    // An attack is chosen once the patrol time reaches the boss kind's waitTime.
    if (b.phaseTime >= waitTime(b)) chooseAttack(world, b);
}

void beat(World& world, BossState& b) {
    // The phase is set directly here rather than through setPhase, so `subTimer` is left as it
    // was.
    b.phase = BossPhase::Beaten;
    b.phaseTime = 0.f;
    world.round.bossBeaten = true;
}

void defeatStep(World& world, BossState& b, float dt) {
    // Bosses outside round 3 sink 60 px/s while they smoke, then burst and are beaten. The round 3
    // boss instead says its defeat line and escapes.
    bool mini = world.round.round != 3;
    if (mini) b.position.y += 60.f * dt;
    b.smokeTimer += dt;
    // The loop adds one puff per 0.1 s passed, so a long frame adds several puffs instead of
    // losing them.
    while (b.smokeTimer >= 0.1f) {
        b.smokeTimer -= 0.1f;
        sf::Vector2f at = b.position + sf::Vector2f(randomBetween(world, -35.f, 35.f), randomBetween(world, -40.f, 40.f));
        addSmoke(world, b, at, randomBetween(world, 20.f, 34.f));
    }
    if (b.phaseTime < kDefeatTime) return;
    if (mini) {
        addBurst(world, b.position, 60.f);
        beat(world, b);
        return;
    }
    say(world, zoneAt(world.round.world, world.round.zone).bossDefeat);
    setPhase(b, BossPhase::Escaping);
    b.smokeTimer = 0.f;
}

void escapeStep(World& world, BossState& b, float dt) {
    b.smokeTimer += dt;
    while (b.smokeTimer >= 0.15f) {
        b.smokeTimer -= 0.15f;
        addSmoke(world, b, b.position, 14.f);
    }
    // The boss flies to 150 px past the right edge and 150 px above the top, and is beaten on
    // arrival.
    if (moveTo(b, {arenaOf(world).right + 150.f, -150.f}, kEscapeSpeed, dt)) beat(world, b);
}

// The shared phases are run here; every other phase goes to the boss's own attack file.
void runPhase(World& world, BossState& b, float dt) {
    using namespace BossPhase;
    Arena a = arenaOf(world);
    switch (b.phase) {
        case Arriving:
            if (moveTo(b, {a.middle, b.baseHeight}, kArriveSpeed, dt)) setPhase(b, Patrol);
            break;
        case Patrol:
            patrol(world, b, dt);
            break;
        case Sinking:
            if (moveTo(b, {b.position.x, b.restY}, b.restSpeed, dt)) setPhase(b, Resting);
            break;
        case Resting:
            if (b.phaseTime >= b.restTime) setPhase(b, Rising);
            break;
        case Rising:
            if (moveTo(b, {b.position.x, b.baseHeight}, kRiseSpeed * bossSpeedFactor(b), dt)) {
                setPhase(b, Patrol);
                // After rising, the boss patrols towards the arena's middle.
                b.direction = b.position.x < a.middle ? 1.f : -1.f;
            }
            break;
        case Defeated:
            defeatStep(world, b, dt);
            break;
        case Escaping:
            escapeStep(world, b, dt);
            break;
        default:
            runAttackPhase(world, b, dt);
            break;
    }
}

// Falling onto the boss (or any touch in a form) bounces the player and,
// once the hit cooldown has run out, costs the boss a point. Any other
// touch hurts the player, but only while the cooldown has run out.
void touchPlayer(World& world, BossState& b) {
    if (!bossTouchable(b) || !touchesPlayer(world.player, b.position, kBossRadius)) return;
    PlayerState& p = world.player;
    // A fall onto the boss means the player is moving down with the player's centre more than 12
    // px above the boss's centre.
    bool fallsOnto = p.velocityY > 0.f && playerAt(world).y < b.position.y - 12.f;
    if (fallsOnto || world.round.form.active) {
        p.velocityY = kHitBounce;
        // While the cooldown runs, the player still bounces but the boss loses no point.
        if (b.hitCooldown > 0.f) return;
        b.hitPoints -= 1;
        b.hitCooldown = kHitCooldown;
        playSound(world, "bosshit");
        raiseScriptEvent(world, "bosshit");
    } else if (b.hitCooldown <= 0.f) {
        hurtPlayer(world);
    }
}

void defeat(World& world, BossState& b) {
    playSound(world, "explosion");
    setPhase(b, BossPhase::Defeated);
    b.smokeTimer = 0.f;
    // Live shots and bombs are cleared so that nothing can hurt the player while the boss is
    // defeated.
    b.shots = BossShots{};
    world.objects.bombs.clear();
}

}  // namespace

void resetBoss(World& world) {
    const RoundState& r = world.round;
    BossState& b = world.round.boss;
    b = BossState{};
    b.kind = bossKindFor(r.world, r.zone, r.round);
    // The faster Laser Drone and the gentle Eclipse Engine are set only for these worlds and
    // zones, and they change waitTime.
    b.faster = b.kind == BossKind::LaserDrone && r.world == 0 && r.zone == 1;
    b.gentle = b.kind == BossKind::EclipseEngine && r.world == 0;
    b.maxHitPoints = bossMaxHitPoints(r.world, r.zone, r.round);
    b.hitPoints = b.maxHitPoints;
    b.baseHeight = bossBaseHeight(r.world, r.zone, r.round);
}

void updateBoss(World& world) {
    RoundState& r = world.round;
    BossState& b = r.boss;
    float dt = world.dt;
    // Smoke is updated before the early returns, so puffs keep fading in the None and Beaten
    // phases too.
    updateSmoke(b, dt);
    if (b.phase == BossPhase::None) {
        // The boss arrives only in rounds 2 and 3, and only once the arena is locked.
        if ((r.round == 2 || r.round == 3) && r.arenaLocked) arrive(world, b);
        return;
    }
    if (b.phase == BossPhase::Beaten) return;
    if (b.hitCooldown > 0.f) b.hitCooldown = std::max(b.hitCooldown - dt, 0.f);
    b.phaseTime += dt;
    runPhase(world, b, dt);
    everyFrameExtras(world, b, dt);
    // From Defeated on in the phase order, there is no contact and no further defeat check.
    if (b.phase >= BossPhase::Defeated) return;
    touchPlayer(world, b);
    // The defeat check follows the touch, so the hit that takes the last point defeats the boss in
    // the same frame.
    if (b.hitPoints <= 0) defeat(world, b);
}
