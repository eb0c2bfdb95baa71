#include "game/boss/boss_autoplay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/world.h"
#include "game/boss/boss_autoplay_sim.h"
#include "game/boss/boss_internal.h"
#include "game/player/movement.h"
#include "game/cast/zones.h"

using namespace bossimpl;

namespace {

constexpr float kKeepAway = 250.f;

// Low enough to land on, or already under the player's feet.
bool worthAttacking(const World& world, const BossState& b) {
    using namespace BossPhase;
    if (!bossTouchable(b)) return false;
    switch (b.phase) {
        case Dash:
        case SlamDrop:
        case StompDrop:
        case DrillUp:
            return false;
        default:
            break;
    }
    sf::Vector2f p = playerAt(world);
    bool riding = p.y < b.position.y - 20.f && std::fabs(p.x - b.position.x) < 90.f;
    return riding || b.position.y >= 400.f;
}

// Bosses that follow the player's x in this phase: never cross under them.
bool following(const BossState& b) {
    using namespace BossPhase;
    return b.phase == LaserAim || b.phase == SlamFollow || b.phase == StompFollow || b.phase == SpinChase ||
           b.phase == Underground || b.phase == DashAim;
}

// Away from the boss; from a corner, under it to the other side while it
// is high and not following the player.
float keepAwayX(const World& world, const BossState& b) {
    Arena a = arenaOf(world);
    sf::Vector2f p = playerAt(world);
    float side = p.x < b.position.x ? -1.f : 1.f;
    float lo = a.left + 40.f, hi = a.right - 40.f;
    float want = std::clamp(b.position.x + side * kKeepAway, lo, hi);
    bool cornered = std::fabs(want - b.position.x) < 150.f;
    if (cornered && b.position.y < 380.f && !following(b))
        want = std::clamp(b.position.x - side * kKeepAway, lo, hi);
    return want;
}

float fightTarget(const World& world, const BossState& b) {
    return worthAttacking(world, b) ? b.position.x : keepAwayX(world, b);
}

// Hurts weigh most (the sooner the worse), then hits on the boss, then
// ending near the target; a jump costs a little.
float score(const bossbot::Outlook& o, const bossbot::Choice& c, float target, float horizon) {
    float s = std::fabs(o.endX - target);
    if (o.hurt) s += 2000.f + 2000.f * (horizon - o.hurtAt);
    if (o.hitsBoss) s -= 400.f;
    if (o.bounces) s -= 60.f;
    if (c.jump) s += 6.f;
    return s;
}

// Held keys to try: running to the target, to either side of the boss, or
// one way all along; each with and without jumping.
std::vector<bossbot::Choice> choicesFor(const World& world, float target) {
    Arena a = arenaOf(world);
    float bx = world.round.boss.position.x;
    float lo = a.left + 40.f, hi = a.right - 40.f;
    std::vector<bossbot::Choice> choices;
    for (int jump = 0; jump <= 1; ++jump) {
        for (float x : {target, std::clamp(bx - 260.f, lo, hi), std::clamp(bx + 260.f, lo, hi)})
            choices.push_back({0, jump == 1, true, x});
        for (int direction = -1; direction <= 1; ++direction) choices.push_back({direction, jump == 1, false, 0.f});
    }
    return choices;
}

bossbot::Choice bestChoice(const World& world, float target) {
    std::vector<bossbot::Choice> choices = choicesFor(world, target);
    float horizon = bossbot::lookAheadTime(world);
    bossbot::Choice best = choices.front();
    float bestScore = 0.f;
    for (size_t i = 0; i < choices.size(); ++i) {
        float s = score(bossbot::lookAhead(world, choices[i], horizon), choices[i], target, horizon);
        if (i == 0 || s < bestScore) {
            best = choices[i];
            bestScore = s;
        }
    }
    return best;
}

void hold(const World& world, const bossbot::Choice& c, PlayInput& in) {
    int direction = bossbot::directionAt(c, playerAt(world).x);
    in.left = direction < 0;
    in.right = direction > 0;
    in.jump = c.jump;
}

void walkTo(const World& world, float x, PlayInput& in) { hold(world, {0, false, true, x}, in); }

bool winged(const World& world) {
    return characterFlaps(world.progress.world, world.progress.character);
}

// Winged characters fly over the Laser Drone, out of its beam, and drop
// onto it: up beside it, then over it, flapping whenever they sink to it.
bool flyOverDrone(const World& world, PlayInput& in) {
    using namespace BossPhase;
    const BossState& b = world.round.boss;
    if (!winged(world) || b.kind != BossKind::LaserDrone || !bossTouchable(b)) return false;
    if (b.phase != Patrol && b.phase != LaserAim && b.phase != LaserBeam && b.phase != Rising) return false;
    sf::Vector2f p = playerAt(world);
    bool above = p.y < b.position.y - 70.f;
    float side = p.x < b.position.x ? -1.f : 1.f;
    hold(world, {0, false, true, above ? b.position.x : b.position.x + side * 90.f}, in);
    bool sinking = world.player.velocityY > 0.f || !above;
    in.flap = sinking && p.y > b.position.y - 110.f;
    return true;
}

}  // namespace

PlayInput steerBossAutoplay(const World& world) {
    PlayInput in;
    const BossState& b = world.round.boss;
    if (b.phase == BossPhase::None)
        walkTo(world, arenaOf(world).left + 200.f, in);
    else if (b.phase == BossPhase::Beaten)
        walkTo(world, world.round.goalPosition.x, in);
    else if (!flyOverDrone(world, in))
        hold(world, bestChoice(world, fightTarget(world, b)), in);
    return in;
}
