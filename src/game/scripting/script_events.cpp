#include "game/scripting/script_events.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/sound.h"
#include "game/cast/character_look.h"
#include "game/round/round_flow.h"
#include "game/scripting/game_hooks.h"
#include "script/runtime.h"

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
        applyCharacterLook(gs, gs.progress.world, gs.progress.character);
        gs.round.hearts = 0;
        playEffect(gs, "hurt");
        gs.round.dead = true;
        return;
    }
    if (s.queuedDamage <= 0) return;
    int damage = s.queuedDamage;
    s.queuedDamage = 0;
    int before = gs.round.hearts;
    hurtPlayer(gs);  // the same hit as a hazard: invulnerability and forms block it
    if (gs.round.hearts >= before) return;  // the hit was blocked
    gs.round.hearts = std::max(0, gs.round.hearts - (damage - 1));
    if (gs.round.hearts < 1) gs.round.dead = true;
}
