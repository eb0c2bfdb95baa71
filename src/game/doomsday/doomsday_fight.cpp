// The fight with the rival in his Mysterious Form: he hovers, aims and
// dashes, gets dizzy, and throws rings of energy; the player dashes into him
// while he is dizzy or throwing.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/doomsday/doomsday_internal.h"
#include "game/objects/objects.h"

namespace doom {

namespace {

constexpr int kHitsToWin = 8;
// Ten shots spaced this far apart (i = 0 ... 9) make one full ring.
constexpr float kRingStep = 0.6283f;  // ten shots round a ring

enum RivalStep { Hover = 0, Aim = 1, Dash = 2, Dizzy = 3, Throw = 4 };

void toStep(DoomsdayState& d, int step) {
    d.rivalStep = step;
    d.stepTime = 0.f;
}

// He drifts towards a point that circles around the middle of the view, at a speed scaled by g.
// After 1.4/g s the hover ends, and every third ending throws instead of aiming: hover counts 1
// and 2 aim, 3 throws.
void hover(DoomsdayState& d, float g, float dt) {
    float t = d.fightTime;
    sf::Vector2f spot(d.scrollX + 400.f + 260.f * std::cos(0.9f * t), 210.f + 120.f * std::sin(1.3f * t));
    moveTowards(d.rival, spot, 260.f * g * dt);
    if (d.stepTime < 1.4f / g) return;
    ++d.hoverCount;
    d.dashCount = 0;
    d.throwsDone = 0;
    toStep(d, d.hoverCount % 3 == 0 ? Throw : Aim);
}

// He dashes no higher than the player can fly, so the player can always
// reach him where he ends up.
void aim(DoomsdayState& d, float g, float top) {
    // The aim follows the player for the first half second and then locks; the target lies 120 px
    // past the locked point, clamped to the screen and to the highest point the player can reach.
    if (d.stepTime <= 0.5f) d.aimPoint = d.player;
    if (d.stepTime < 0.75f / g) return;
    sf::Vector2f target = d.aimPoint + unit(d.aimPoint - d.rival) * 120.f;
    d.dashTarget = {std::clamp(target.x, d.scrollX + 40.f, d.scrollX + 760.f), std::clamp(target.y, top, 560.f)};
    toStep(d, Dash);
}

void dash(DoomsdayState& d, float g, float dt) {
    // A dash ends on arrival or after 0.9 s at most. Once g is above 1 (4 hits on), he dashes
    // twice before getting dizzy; otherwise once.
    bool arrived = moveTowards(d.rival, d.dashTarget, 720.f * g * dt);
    if (!arrived && d.stepTime < 0.9f) return;
    ++d.dashCount;
    toStep(d, d.dashCount < (g > 1.f ? 2 : 1) ? Aim : Dizzy);
}

void throwEnergy(DoomsdayState& d, float g) {
    static const float kVolleys[] = {0.15f, 0.6f, 1.1f};
    // A while rather than an if, so a long frame still fires every volley whose time has passed:
    // rings of ten at 0.15 s and 0.6 s, then three shots 0.25 rad apart aimed at the player at 1.1
    // s.
    while (d.throwsDone < 3 && d.stepTime >= kVolleys[d.throwsDone]) {
        if (d.throwsDone < 2) {
            for (int i = 0; i < 10; ++i) fireShot(d, d.rival, kRingStep * float(i), 190.f * g);
        } else {
            sf::Vector2f to = d.player - d.rival;
            float at = std::atan2(to.y, to.x);
            for (int i = -1; i <= 1; ++i) fireShot(d, d.rival, at + 0.25f * float(i), 270.f * g);
        }
        ++d.throwsDone;
    }
    if (d.stepTime >= 1.9f) toStep(d, Hover);
}

void moveRival(DoomsdayState& d, float dt, float top) {
    float g = rivalSpeedFactor(d);
    switch (d.rivalStep) {
        case Hover: hover(d, g, dt); break;
        case Aim: aim(d, g, top); break;
        case Dash: dash(d, g, dt); break;
        case Dizzy:
            // Dizziness lasts 1.5/g s: 1.5 s at first, about 1.11 s once he is faster.
            if (d.stepTime >= 1.5f / g) toStep(d, Hover);
            break;
        case Throw: throwEnergy(d, g); break;
    }
}

// Space, newly pressed with the cooldown run out: towards the held
// direction, or at the rival when none is held.
void startPlayerDash(World& world) {
    DoomsdayState& d = world.doomsday;
    const PlayInput& in = world.input;
    // Only a fresh press starts a dash; holding the key does nothing more.
    bool pressed = in.dash && !d.dashHeldBefore;
    d.dashHeldBefore = in.dash;
    if (!pressed || d.dashCooldown > 0.f) return;
    sf::Vector2f held(float(int(in.flyRight) - int(in.flyLeft)), float(int(in.flyDown) - int(in.flyUp)));
    // With a diagonal held, unit() keeps the dash's speed, where the raw vector would have length
    // about 1.41.
    d.dashDirection = held == sf::Vector2f() ? unit(d.rival - d.player) : unit(held);
    d.dashTime = 0.24f;
    d.dashCooldown = 0.7f;
    playSound(world, "dash");
}

void touchRival(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    sf::Vector2f apart = d.player - d.rival;
    if (length(apart) >= 22.f + world.player.radius) return;
    sf::Vector2f away = unit(apart);
    bool dashing = d.dashTime > 0.f;
    bool open = d.rivalStep == Dizzy || d.rivalStep == Throw;
    // A hit needs the player's dash, an open step and the rival's protection run out; his 0.8 s of
    // protection keeps one dash from counting twice.
    if (dashing && open && d.rivalProtection <= 0.f) {
        ++d.rivalHits;
        playSound(world, "bosshit");
        d.rivalProtection = 0.8f;
        d.rival -= away * 70.f;
        d.dashTime = 0.f;
        addBurst(world, d.rival, 34.f);
        if (d.rivalHits >= kHitsToWin) winFight(world);
    } else if (dashing) {  // he blocks
        // A dash outside an open step: the two are pushed 25 px apart each way and the dash is cut
        // short.
        sf::Vector2f middle = (d.player + d.rival) / 2.f;
        d.player += away * 25.f;
        d.rival -= away * 25.f;
        d.dashTime = 0.f;
        addBurst(world, middle, 18.f);
    } else if (d.rivalStep == Dash) {
        // His dash costs the player a heart, unless the player is protected or dashing, and throws
        // the player 60 px back.
        loseFightHeart(world);
        d.player += away * 60.f;
    } else {
        // Plain contact only pushes the player away at 120 px per second, with no damage.
        d.player += away * (120.f * dt);
    }
}

}  // namespace

void runFight(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    // The player's dash starts before the rival moves and before contact is checked, so a dash
    // begun this frame already counts in touchRival.
    d.fightTime += dt;
    d.stepTime += dt;
    startPlayerDash(world);
    moveRival(d, dt, playTop(world));
    touchRival(world, dt);
}

void loseFightHeart(World& world) {
    DoomsdayState& d = world.doomsday;
    // No loss while protected, while dashing, or outside the fight, for example after the winning
    // hit has already ended it.
    if (d.protection > 0.f || d.dashTime > 0.f || d.phase != DoomFight) return;
    --d.fightHearts;
    playSound(world, "hurt");
    d.protection = 1.3f;
    addBurst(world, d.player, 24.f);
    if (d.fightHearts <= 0) fail(world, DoomFight, ": Hah! Is that all you've got?");
}

}  // namespace doom
