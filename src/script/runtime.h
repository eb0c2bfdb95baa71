#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/script.h"

// Runs the handlers of parsed scripts. No script can hang or crash the
// game: every handler run has a step budget, loops are capped, division by
// zero gives 0 and unknown names read as 0.
namespace zelk {

// The three ways a script reaches the game. An empty callback is skipped:
// without getVariable/setVariable no name is a game variable, without
// runCommand game commands do nothing.
//
// A game may also name its variables by number: with resolveVariable set,
// the runtime asks it once per node which game variable a name is (the
// answer is remembered in the node) and then reads and writes through
// getVariableById/setVariableById, leaving getVariable/setVariable to other
// callers. The id hooks must then agree with the name hooks.
struct ScriptHooks {
    // True when `name` is a game variable; the value is then filled in.
    std::function<bool(const std::string& name, float& value)> getVariable;
    // True when `name` is a game variable (the write was applied, clamped,
    // or ignored for read-only names).
    std::function<bool(const std::string& name, float value)> setVariable;
    // A game command: the statement, its evaluated arguments in order, and
    // the interpolated text of "say" (empty for every other command).
    std::function<void(const Stmt& stmt, std::span<const float> args, const std::string& text)>
        runCommand;

    // Optional fast path by number; see above. A name the resolver knows is
    // a game variable for reading when getVariableById is set, and for
    // writing when setVariableById is set.
    VariableResolver resolveVariable = nullptr;
    std::function<float(int id)> getVariableById;
    std::function<void(int id, float value)> setVariableById;

    // The game's random numbers (0 to 2147483647) for "random", so scripts
    // draw from the same sequence as the rest of play. Unset: the script's
    // own sequence.
    std::function<int()> randomNumber;

    // The work left to this frame for all handlers of all scripts (see
    // kFrameWorkBudget); null: each run has only its own budget.
    long* frameWork = nullptr;
};

// Runs every handler of `event` in each script with no error, scripts in
// the given order, handlers in source order. Each handler run gets its own
// budget; once a script has used kScriptFiringBudget statements in this
// firing, its remaining handlers are skipped.
void fireEvent(std::span<const std::shared_ptr<Script>> scripts, const std::string& event,
               const ScriptHooks& hooks);

// Advances the "every" timers by dt and runs each handler whose timer
// reached its interval (the timer then restarts at 0, dropping the rest).
// Past kScriptFiringBudget statements, due handlers wait for a later frame.
void tickEvery(Script& script, float dt, const ScriptHooks& hooks);

// One handler run: resets the budget and the stop flag, runs the body,
// and takes what it spent from the frame's budget. False (nothing run)
// when the frame's budget is spent.
bool runHandler(Script& script, const EventHandler& handler, const ScriptHooks& hooks);

void runBlock(Script& script, const std::vector<Stmt>& block, const ScriptHooks& hooks);

float evaluate(Script& script, const Expr* expr, const ScriptHooks& hooks);

// A game variable when the game knows the name, else the script's own
// variable, else 0.
float lookupVariable(Script& script, const std::string& name, const ScriptHooks& hooks);

// Replaces every {name} group with the variable's value (exactly as
// written between the braces, no trimming or case folding).
std::string interpolate(Script& script, std::string_view text, const ScriptHooks& hooks);

// A whole number when the value has no fraction and is below 1e9 in size,
// else fixed with two decimals ("12", "2.50").
std::string formatNumber(float value);

// Truncates toward zero and clamps into lo..hi; NaN gives lo.
int truncateClamped(float value, int lo, int hi);

}  // namespace zelk
