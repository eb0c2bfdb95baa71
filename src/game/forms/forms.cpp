/*
 * Runs the form cycle each frame: a charge counts down, then finishCharge turns it into an active
 * form whose kind is fixed at that moment by divineCondition. Active energy drains until the form
 * ends and the character's look returns; with no form on it refills up to full. Sparkles, and in
 * the Divine Form a trail, are spawned only while a form is active.
 */
#include "game/forms/forms.h"

#include "achievements/achievement_ids.h"
#include "game/cast/character_look.h"
#include "game/cast/zones.h"
#include "game/core/rainbow.h"
#include "game/core/world.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"

namespace {

constexpr float kSparkleEvery = 0.05f;
constexpr float kTrailEvery = 0.04f;

bool allSecretStones(const Progress& p) { return (p.stonesMask & kAllStones) == kAllStones; }

void finishCharge(World& world) {
    FormState& f = world.round.form;
    f.charging = false;
    f.chargeTime = 0.f;
    f.active = true;
    f.divine = divineCondition(world.progress);
    reportAchievement(world, f.divine ? AchDivine : AchMysterious);
    addBurst(world, world.player.body.position, f.divine ? 130.f : 90.f);
}

// A sparkle every 0.05 s up to 25 px off the body; in the Divine Form a
// trail particle of its colour every 0.04 s.
void sparkle(World& world, float dt) {
    FormState& f = world.round.form;
    sf::Vector2f at = world.player.body.position;
    // Leftover time carries over: a dt of 0.12 gives two sparkles and leaves 0.02 for next frame.
    for (f.sparkleTimer += dt; f.sparkleTimer >= kSparkleEvery; f.sparkleTimer -= kSparkleEvery) {
        float dx = randomFraction(world.random) * 50.f - 25.f;
        float dy = randomFraction(world.random) * 50.f - 25.f;
        addSparkle(world, at + sf::Vector2f(dx, dy));
    }
    if (!f.divine) return;
    for (f.trailTimer += dt; f.trailTimer >= kTrailEvery; f.trailTimer -= kTrailEvery)
        addTrailParticle(world, at, rainbowColour(world.player.playTime), world.player.radius * 0.8f);
}

}  // namespace

bool divineCondition(const Progress& p) {
    return (p.divineMask & kAllStones) == kAllStones && characterCanGoDivine(p.world, p.character);
}

void updateForms(World& world, float dt) {
    FormState& f = world.round.form;
    if (f.charging) {
        // Vertical speed is held at 0 so the player hangs in the air while charging.
        world.player.velocityY = 0.f;
        f.chargeTime -= dt;
        // A second of 1/60 s steps adds up to a hair under 1: that counts as run out.
        if (f.chargeTime <= 1e-4f) finishCharge(world);
    } else if (f.active) {
        // From full, a Mysterious Form lasts 100 / 2.5 = 40 s and a Divine one 62.5 s.
        f.energy -= (f.divine ? kDivineDrain : kMysteriousDrain) * dt;
        if (f.energy <= 0.f) {
            f.energy = 0.f;
            // The return skips sparkles on the frame the form ends.
            endForm(f);
            applyCharacterLook(world.player, world.progress.world, world.progress.character);
            return;
        }
    } else {
        // At 2 per second an empty bar takes 50 s to fill.
        f.energy = std::min(f.energy + kFormRefill * dt, kFormEnergyFull);
    }
    if (f.active) sparkle(world, dt);
}

sf::Color mysteriousColour() { return sf::Color(255, 215, 50); }

std::string formPanelText(const World& world) {
    if (!allSecretStones(world.progress)) return "";
    const FormState& f = world.round.form;
    std::string text = divineCondition(world.progress) ? "DIVINE FORM" : "MYSTERIOUS FORM";
    // READY shows only at full energy; below it, charging.
    if (!f.active) text += f.energy >= kFormEnergyFull ? " READY - jump twice" : " charging...";
    return text;
}
