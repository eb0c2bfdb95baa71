#include "game/scripting/script_events.h"

#include <algorithm>

#include "game/core/world.h"
#include "game/cast/character_look.h"
#include "game/round/round_flow.h"
#include "game/scripting/game_hooks.h"
#include "script/runtime.h"

void raiseScriptEvent(World& world, const std::string& event) {
    if (world.view != PlayView::Course || world.script.scripts.empty()) return;
    zelk::ScriptHooks hooks = makeGameHooks(world);
    // A copy of the list, so a handler can never pull a script out from
    // under the loop.
    auto scripts = world.script.scripts;
    zelk::fireEvent(scripts, event, hooks);
}

void updateScripts(World& world, float dt) {
    if (!world.script.scripts.empty()) {
        zelk::ScriptHooks hooks = makeGameHooks(world);
        auto scripts = world.script.scripts;
        for (const auto& script : scripts)
            if (script) zelk::tickEvery(*script, dt, hooks);
    }
    applyScriptDamage(world);
}

void applyScriptDamage(World& world) {
    ScriptRunState& s = world.script;
    if (s.deathRequested) {
        s.deathRequested = false;
        s.queuedDamage = 0;
        world.round.form.active = false;
        world.round.form.charging = false;
        world.round.form.chargeTime = 0.f;
        applyCharacterLook(world.player, world.progress.world, world.progress.character);
        world.round.hearts = 0;
        playSound(world, "hurt");
        world.round.dead = true;
        return;
    }
    if (s.queuedDamage <= 0) return;
    int damage = s.queuedDamage;
    s.queuedDamage = 0;
    int before = world.round.hearts;
    hurtPlayer(world);  // the same hit as a hazard: invulnerability and forms block it
    if (world.round.hearts >= before) return;  // the hit was blocked
    world.round.hearts = std::max(0, world.round.hearts - (damage - 1));
    if (world.round.hearts < 1) world.round.dead = true;
}
