// Running handlers: statements, the step and work budgets, events and the
// "every" timers. Expressions and variables are in runtime_eval.cpp.
#include "script/runtime.h"

#include <algorithm>
#include <array>

#include "script/runtime_eval.h"

namespace zelk {

namespace {

// A run that has spent its work budget stops where it is: the statement
// whose values were cut short does not take effect.
bool outOfWork(Script& script) {
    if (script.work <= script.workLimit) return false;
    script.stopped = true;
    return true;
}

const Expr* argAt(const Stmt& stmt, std::size_t i) {
    return i < stmt.args.size() ? stmt.args[i].get() : nullptr;
}

void runSetOrAdd(Script& script, const Stmt& stmt, const ScriptHooks& hooks) {
    float value = evaluateInRun(script, argAt(stmt, 0), hooks);
    if (outOfWork(script)) return;
    storeVariable(script, stmt, value, hooks);
}

// Repeats and commands are kept out of runBlock (noinline) so that the
// statement loop, which every "if" enters again, stays small and quick.
[[gnu::noinline]] void runRepeat(Script& script, const Stmt& stmt, const ScriptHooks& hooks) {
    int passes = truncateClamped(evaluateInRun(script, argAt(stmt, 0), hooks), 0, kRepeatCap);
    if (outOfWork(script)) return;
    for (int i = 0; i < passes; ++i) {
        // Past the budget nothing more can run in this firing.
        if (script.stopped || script.steps > kStepBudget) return;
        runBlock(script, stmt.body, hooks);
    }
}

[[gnu::noinline]] void runCommand(Script& script, const Stmt& stmt, const ScriptHooks& hooks) {
    std::array<float, 3> values{};
    std::size_t count = 0;
    // The parser never gives a step more than three arguments; any extra
    // ones are still evaluated, in order, but not passed on.
    for (const auto& arg : stmt.args) {
        float v = evaluateInRun(script, arg.get(), hooks);
        if (count < values.size()) values[count++] = v;
    }
    if (!hooks.runCommand || outOfWork(script)) return;
    std::string text;
    if (stmt.kind == StmtKind::Say)
        text = interpolate(script, stmt.text, hooks);
    if (outOfWork(script)) return;
    hooks.runCommand(stmt, std::span<const float>(values.data(), count), text);
}

}  // namespace

void runBlock(Script& script, const std::vector<Stmt>& block, const ScriptHooks& hooks) {
    for (const Stmt& stmt : block) {
        if (script.stopped) return;
        if (++script.steps > kStepBudget) return;
        switch (stmt.kind) {
            case StmtKind::Stop: script.stopped = true; return;
            case StmtKind::If: {
                float condition = evaluateInRun(script, argAt(stmt, 0), hooks);
                if (outOfWork(script)) return;
                runBlock(script, condition == 0.f ? stmt.elseBody : stmt.body, hooks);
                break;
            }
            case StmtKind::Repeat: runRepeat(script, stmt, hooks); break;
            case StmtKind::Set:
            case StmtKind::Add: runSetOrAdd(script, stmt, hooks); break;
            default: runCommand(script, stmt, hooks); break;
        }
    }
}

namespace {

long spentInRun(const Script& script) {
    return std::min(script.steps, kStepBudget) + std::min(script.work, script.workLimit);
}

bool frameBudgetLeft(const ScriptHooks& hooks) { return !hooks.frameWork || *hooks.frameWork > 0; }

}  // namespace

bool runHandler(Script& script, const EventHandler& handler, const ScriptHooks& hooks) {
    if (!frameBudgetLeft(hooks)) return false;
    script.steps = 0;
    script.work = 0;
    script.stopped = false;
    script.workLimit = hooks.frameWork ? std::min(kWorkBudget, *hooks.frameWork) : kWorkBudget;
    runBlock(script, handler.body, hooks);
    if (hooks.frameWork) *hooks.frameWork -= spentInRun(script);
    return true;
}

void fireEvent(std::span<const std::shared_ptr<Script>> scripts, const std::string& event,
               const ScriptHooks& hooks) {
    EventKind kind = eventKindFromName(event);
    if (kind == EventKind::Unknown) return;
    for (const auto& script : scripts) {
        if (!script || !script->error.empty()) continue;
        long used = 0;
        for (const EventHandler& handler : script->handlers) {
            if (handler.kind != kind) continue;
            if (used >= kScriptFiringBudget || !runHandler(*script, handler, hooks)) break;
            used += spentInRun(*script);
        }
    }
}

void tickEvery(Script& script, float dt, const ScriptHooks& hooks) {
    if (!script.error.empty()) return;
    long used = 0;
    std::size_t count = script.handlers.size();
    std::size_t start = script.everyCursor < count ? script.everyCursor : 0;
    script.everyCursor = 0;
    // From the handler a spent frame stopped at, round to it again: a
    // heavy handler early in the list cannot keep the later ones waiting.
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = (start + n) % count;
        EventHandler& handler = script.handlers[i];
        if (handler.kind != EventKind::Every) continue;
        handler.timer += dt;
        if (handler.timer < handler.interval) continue;
        if (used >= kScriptFiringBudget || !frameBudgetLeft(hooks)) {  // it waits, still due, for the next frame
            if (script.everyCursor == 0) script.everyCursor = i;
            continue;
        }
        handler.timer = 0.f;
        runHandler(script, handler, hooks);
        used += spentInRun(script);
    }
}

}  // namespace zelk
