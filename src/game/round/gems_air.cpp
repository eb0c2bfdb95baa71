/*
 * Handles gem pickup with its heart refills, and the air cycle of water rounds. Vents drop bubbles
 * on a fixed period; bubbles rise, and refill air when a submerged head touches them. Air counts
 * down while the head is under, and at zero the player is hurt and respawned. collectGems and
 * updateAir are the per-frame entry points. Both read the player's body and write RoundState, and
 * drowningNumber and drowningScale turn the remaining air into the countdown display.
 */
#include "game/round/gems_air.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "achievements/achievement_ids.h"
#include "game/core/world.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/scripting/script_events.h"

namespace {

constexpr float kGemRadius = 12.f;
constexpr int kHeartEvery = 25;
constexpr int kMaxHearts = 3;
constexpr float kVentPeriod = 4.f;
constexpr float kBubbleRiseAge = 1.2f;
constexpr float kBubbleMaxAge = 20.f;

// A script may add gems while the "gem" event runs, so the gem is known by
// its index and its place is copied first.
void takeGem(World& world, size_t index) {
    RoundState& r = world.round;
    r.gemList[index].collected = true;
    sf::Vector2f at = r.gemList[index].position;
    // With doubleGems each gem adds 2.
    r.gems += r.modRules.doubleGems ? 2 : 1;
    raiseScriptEvent(world, "gem");
    playSound(world, "gem");
    if (r.gems >= 75) reportAchievement(world, AchGemHoarder);
    addSparkle(world, at);
    // A heart comes back only when the total is exactly a multiple of 25 and the player has fewer
    // than 3 hearts; at 3 hearts no message shows.
    if (r.gems % kHeartEvery == 0 && r.hearts < kMaxHearts) {
        r.hearts += 1;
        r.messageText = std::to_string(r.gems) + " gems - a heart came back!";
        r.messageTime = 1.8f;
    }
}

void updateVents(World& world, float dt) {
    RoundState& r = world.round;
    const auto& vents = r.course.airVents;
    // Resized to match the live vent list every frame; new vents start at 0.
    r.ventTimers.resize(vents.size(), 0.f);
    for (size_t i = 0; i < vents.size(); ++i) {
        r.ventTimers[i] += dt;
        // Each vent releases a bubble 6 px above itself every 4 s.
        if (r.ventTimers[i] >= kVentPeriod) {
            r.ventTimers[i] = 0.f;
            r.bubbles.push_back({vents[i] + sf::Vector2f(0.f, -6.f), 0.f});
        }
    }
}

// Moves the bubbles; the player breathes from the first one in reach.
void updateBubbles(World& world, float dt, bool headUnder) {
    RoundState& r = world.round;
    sf::Vector2f at = world.player.body.position;
    float reach = world.player.body.radius + 16.f;
    // Ages and moves each bubble, and returns true for those to erase: bubbles that were breathed,
    // came within 10 px under the surface, or are older than 20 s.
    auto gone = [&](Bubble& b) {
        b.age += dt;
        // A bubble sits still for its first 1.2 s, then rises at 45 px/s with a sideways wobble.
        if (b.age > kBubbleRiseAge) {
            b.position.y -= 45.f * dt;
            b.position.x += 12.f * std::sin(b.age * 3.f) * dt;
        }
        // Only a risen bubble can be breathed, and only while the head is under.
        if (b.age >= kBubbleRiseAge && headUnder) {
            sf::Vector2f d = b.position - at;
            if (d.x * d.x + d.y * d.y < reach * reach) {
                if (r.air < kDrowningAir) reportAchievement(world, AchDeepBreath);
                r.air = kFullAir;
                playSound(world, "swim");
                r.gaspTime = kGaspTime;
                return true;
            }
        }
        // y grows downward, so waterLevel + 10 is 10 px below the surface.
        return b.position.y < r.waterLevel + 10.f || b.age > kBubbleMaxAge;
    };
    r.bubbles.erase(std::remove_if(r.bubbles.begin(), r.bubbles.end(), gone), r.bubbles.end());
}

void runOutOfAir(World& world) {
    RoundState& r = world.round;
    r.invulnerableTime = 0.f;  // drowning always costs a heart
    hurtPlayer(world);
    r.air = kFullAir;
    PlayerState& p = world.player;
    // Respawns at the stored safe spot with all motion stopped, as a fall-out does.
    placePlayer(p, p.lastSafePosition);
    p.velocityY = 0.f;
    p.dashSpeed = 0.f;
    p.momentumX = 0.f;
    r.messageText = "You ran out of air!";
    r.messageTime = 2.f;
}

}  // namespace

void collectGems(World& world) {
    for (size_t i = 0; i < world.round.gemList.size(); ++i) {
        const Gem& gem = world.round.gemList[i];
        // Gems 60 px or more away sideways are skipped before the circle test.
        if (gem.collected || std::fabs(gem.position.x - world.player.body.position.x) >= 60.f) continue;
        if (touchesPlayer(world.player, gem.position, kGemRadius)) takeGem(world, i);
    }
}

bool headUnderWater(const World& world) {
    // The head counts as under water only once the centre is more than 0.3 radius below the
    // surface.
    return world.player.body.position.y - 0.3f * world.player.body.radius > world.round.waterLevel;
}

void updateAir(World& world, float dt) {
    RoundState& r = world.round;
    bool headUnder = headUnderWater(world);
    updateVents(world, dt);
    updateBubbles(world, dt, headUnder);
    if (r.gaspTime > 0.f) r.gaspTime -= dt;
    // Out of the water, or in a form or a charge, air refills fully every frame.
    if (!headUnder || r.form.active || r.form.charging) {
        r.air = kFullAir;
        return;
    }
    if (!r.modRules.infiniteAir) r.air -= dt;
    if (r.air <= 0.f) runOutOfAir(world);
}

// One number per 2 s of air, minus one: air 12 gives 5, 10 gives 4, and 2 or less gives 0.
int drowningNumber(float air) { return std::max(int(std::ceil(air / 2.f)) - 1, 0); }

// fmod rises above 1.6 just after each number appears, so each number starts at scale 1.25 and
// shrinks to 1 over 0.4 s. For example, air 11.8 gives 1 + 0.25 × 0.2 / 0.4 = 1.125.
float drowningScale(float air) {
    return 1.f + 0.25f * std::max(std::fmod(air, 2.f) - 1.6f, 0.f) / 0.4f;
}
