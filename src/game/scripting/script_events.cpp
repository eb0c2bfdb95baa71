#include "game/scripting/script_events.h"

#include "script/script.h"

#include <algorithm>

#include "game/core/world.h"
#include "game/cast/character_look.h"
#include "game/round/round_flow.h"
#include "game/scripting/game_hooks.h"
#include "script/runtime.h"
#include "script/script.h"

void raiseScriptEvent(World& world, const std::string& event) {
    if (world.view != PlayView::Course || world.script.scripts.empty()) return;
    zelk::ScriptHooks hooks = makeGameHooks(world);
    // A copy of the list, so a handler can never pull a script out from
    // under the loop.
    auto scripts = world.script.scripts;
    zelk::fireEvent(scripts, event, hooks);
}

void beginScriptFrame(World& world) { world.script.frameWork = zelk::kFrameWorkBudget; }

void updateScripts(World& world, float dt) {
    if (!world.script.scripts.empty()) {
        zelk::ScriptHooks hooks = makeGameHooks(world);
        auto scripts = world.script.scripts;
        // From the mod a spent frame stopped at, so no mod starves the others.
        std::size_t count = scripts.size();
        std::size_t start = world.script.everyCursor < count ? world.script.everyCursor : 0;
        world.script.everyCursor = 0;
        for (std::size_t n = 0; n < count; ++n) {
            std::size_t i = (start + n) % count;
            if (!scripts[i]) continue;
            bool hadBudget = world.script.frameWork > 0;
            zelk::tickEvery(*scripts[i], dt, hooks);
            if (hadBudget && world.script.frameWork <= 0 && world.script.everyCursor == 0) world.script.everyCursor = i;
        }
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
