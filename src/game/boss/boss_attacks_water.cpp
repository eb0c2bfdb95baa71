// Water bosses: the Puffer Bot (round 2) puffs up and fires rings of
// shots; the Submarine (round 3) takes turns between a whirlpool (first)
// and a run of torpedoes that follow the player's depth.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/player/movement.h"

namespace bossimpl {

namespace {

constexpr float kRingTurn = 0.39269908f;  // 22.5 degrees

bool isWaterBoss(const BossState& b) { return b.kind == BossKind::PufferBot || b.kind == BossKind::Submarine; }

bool pufferPhase(BossState& b) {
    float f = bossSpeedFactor(b);
    switch (b.phase) {
        case BossPhase::PuffUp: {
            // The first puff waits 1 / f s, the second 0.6 / f s.
            float wait = (b.volleyCount == 0 ? 1.f : 0.6f) / f;
            if (b.phaseTime < wait) return true;
            // Each ring has eight shots 45° apart. Turning the next ring by 22.5° puts its shots
            // between the previous ring's shots.
            fireBurstRing(b, 8, b.spin, 40.f, 230.f * f);
            b.spin += kRingTurn;
            b.volleyCount += 1;
            setPhase(b, BossPhase::PuffPause);
            return true;
        }
        case BossPhase::PuffPause:
            if (b.phaseTime < 0.5f) return true;
            // Two rings per attack, each followed by a 0.5 s pause, then a rest at y 480 for 2.6
            // s.
            if (b.volleyCount < 2)
                setPhase(b, BossPhase::PuffUp);
            else
                startRest(b, 480.f, 200.f, 2.6f);
            return true;
        default:
            return false;
    }
}

void landSubmarine(BossState& b) { startRest(b, kBossLandY, 250.f, 2.4f); }

// The whirlpool draws the player in: sideways at 120 * f px/s, and while
// the player is in the air, upwards or downwards towards the boss too.
void pullPlayer(World& world, const BossState& b, float dt) {
    PlayerState& p = world.player;
    sf::Vector2f at = playerAt(world);
    sf::Vector2f d = b.position - at;
    // The step is capped at the horizontal distance to the boss, so the player is never pulled
    // past it. The x is then held within the player's allowed range.
    float step = std::min(std::fabs(d.x), 120.f * bossSpeedFactor(b) * dt);
    float x = std::clamp(at.x + (d.x < 0.f ? -step : step), playerMinX(world), playerMaxX(world));
    p.body.position = sf::Vector2f(x, at.y);
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // In the air, the vertical speed changes by up to 300 px/s² toward the boss, scaled by the
    // vertical part of the direction. On the ground only the sideways pull applies.
    if (!p.onGround && distance > 0.f) p.velocityY += d.y / distance * 300.f * dt;
}

bool submarinePhase(World& world, BossState& b, float dt) {
    float f = bossSpeedFactor(b);
    switch (b.phase) {
        case BossPhase::Torpedoes: {
            b.subTimer += dt;
            // Launches three torpedoes 0.7 / f s apart, each from 70 px out on the side where the
            // player is.
            if (b.volleyCount < 3 && b.subTimer >= 0.7f / f) {
                b.subTimer -= 0.7f / f;
                b.volleyCount += 1;
                float side = playerAt(world).x < b.position.x ? -1.f : 1.f;
                launchTorpedo(b, b.position + sf::Vector2f(70.f * side, 14.f), side);
            }
            if (b.volleyCount >= 3) setPhase(b, BossPhase::TorpedoPause);
            return true;
        }
        case BossPhase::TorpedoPause:
            if (b.phaseTime >= 0.9f) landSubmarine(b);
            return true;
        case BossPhase::Whirlpool:
            moveTo(b, {arenaOf(world).middle, b.baseHeight}, 200.f, dt);
            // Pulls the player from 0.6 s until 3.2 s, then the submarine sets down to rest.
            if (b.phaseTime >= 3.2f)
                landSubmarine(b);
            else if (b.phaseTime >= 0.6f)
                pullPlayer(world, b, dt);
            return true;
        default:
            return false;
    }
}

}  // namespace

void chooseWaterAttack(World& world, BossState& b) {
    (void)world;
    b.volleyCount = 0;
    if (b.kind == BossKind::PufferBot) {
        setPhase(b, BossPhase::PuffUp);
        return;
    }
    // alternate starts true, so the Submarine opens with the whirlpool and then switches between
    // whirlpool and torpedoes.
    bool whirl = b.alternate;
    b.alternate = !b.alternate;
    setPhase(b, whirl ? BossPhase::Whirlpool : BossPhase::Torpedoes);
}

bool runWaterPhase(World& world, BossState& b, float dt) {
    if (!isWaterBoss(b)) return false;
    return b.kind == BossKind::PufferBot ? pufferPhase(b) : submarinePhase(world, b, dt);
}

}  // namespace bossimpl
