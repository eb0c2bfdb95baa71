#include "script/events.h"

#include <algorithm>

#include "app/game_state.h"
#include "audio/audio.h"
#include "game/zones.h"
#include "script/game_hooks.h"
#include "script/runtime.h"

namespace {

// One ordinary hit, as touching a hazard gives: nothing while the player
// is invulnerable or in a form (or charging one); otherwise a heart goes,
// the hurt effect plays, "hurt" is raised while hearts remain, and the
// player is knocked upwards.
void hitPlayer(GameState& gs) {
    RoundState& r = gs.round;
    if (r.invulnerableTime > 0.f || r.form.active || r.form.charging) return;
    r.hearts -= 1;
    playEffect(gs, "hurt");
    if (r.hearts > 0) raiseScriptEvent(gs, "hurt");
    r.invulnerableTime = 1.5f;
    gs.player.velocityY = -350.f;
    if (r.hearts < 1) r.dead = true;
}

}  // namespace

void raiseScriptEvent(GameState& gs, const std::string& event) {
    if (gs.screen != Screen::Playing || gs.script.scripts.empty()) return;
    zelk::ScriptHooks hooks = makeGameHooks(gs);
    // A copy of the list, so a handler can never pull a script out from
    // under the loop.
    auto scripts = gs.script.scripts;
    zelk::fireEvent(scripts, event, hooks);
}

void updateScripts(GameState& gs, float dt) {
    if (!gs.script.scripts.empty()) {
        zelk::ScriptHooks hooks = makeGameHooks(gs);
        auto scripts = gs.script.scripts;
        for (const auto& script : scripts)
            if (script) zelk::tickEvery(*script, dt, hooks);
    }
    applyScriptDamage(gs);
}

void applyScriptDamage(GameState& gs) {
    ScriptRunState& s = gs.script;
    if (s.deathRequested) {
        s.deathRequested = false;
        s.queuedDamage = 0;
        gs.round.form.active = false;
        gs.round.form.charging = false;
        gs.round.form.chargeTime = 0.f;
        gs.player.body.setFillColor(characterColour(gs.progress.world, gs.progress.character));
        gs.player.body.setPointCount(
            static_cast<std::size_t>(characterPoints(gs.progress.world, gs.progress.character)));
        gs.round.hearts = 0;
        playEffect(gs, "hurt");
        gs.round.dead = true;
        return;
    }
    if (s.queuedDamage <= 0) return;
    int damage = s.queuedDamage;
    s.queuedDamage = 0;
    int before = gs.round.hearts;
    hitPlayer(gs);
    if (gs.round.hearts >= before) return;  // the hit was blocked
    gs.round.hearts = std::max(0, gs.round.hearts - (damage - 1));
    if (gs.round.hearts < 1) gs.round.dead = true;
}
