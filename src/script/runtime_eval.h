#pragma once
#include "script/runtime.h"

// The runtime's own helpers, shared by its evaluation and its statements:
// evaluation inside a handler run and the variables of "set" and "add".
// The common cases are inline; the rest is in runtime_eval.cpp.
namespace zelk {

// Runs flattened code whose work has been counted; runOneInstr runs a code
// of one instruction, the most common kind, with less ado.
float runCode(const ExprCode& code, Script& script, const ScriptHooks& hooks);
float runOneInstr(const Instr& instr, Script& script, const ScriptHooks& hooks);
// The long ways of evaluateInRun and storeVariable below: the first time a
// node or statement is met, and near the end of the work budget.
float evaluateInRunFirst(Script& script, const Expr* expr, const ScriptHooks& hooks);
void storeVariableFirst(Script& script, const Stmt& stmt, float value, const ScriptHooks& hooks);

// Evaluation inside a handler run: past the run's work budget every
// operand reads 0 (the caller then stops the run).
inline float evaluateInRun(Script& script, const Expr* expr, const ScriptHooks& hooks) {
    if (expr && expr->code.usable && script.work <= script.workLimit - expr->code.nodes) {
        script.work += expr->code.nodes;
        const Instr& first = expr->code.instrs.front();
        if (expr->code.instrs.size() != 1) return runCode(expr->code, script, hooks);
        return first.kind == InstrKind::Number ? first.number : runOneInstr(first, script, hooks);
    }
    return evaluateInRunFirst(script, expr, hooks);
}

// True when these hooks already told the node or statement that its name
// is no game variable.
inline bool knownNotGame(const GameVariableRef& ref, const ScriptHooks& hooks) {
    return hooks.resolveVariable && ref.resolver == hooks.resolveVariable && ref.id < 0;
}

// The last part of "set" and "add": `value` is the evaluated argument.
// Offers the result to the game; a name that is no game variable becomes
// (or updates) the script's own variable.
inline void storeVariable(Script& script, const Stmt& stmt, float value,
                          const ScriptHooks& hooks) {
    if (knownNotGame(stmt.game, hooks) && stmt.slot.owner == &script) {
        float& own = *stmt.slot.value;
        own = stmt.kind == StmtKind::Add ? value + own : value;
        return;
    }
    storeVariableFirst(script, stmt, value, hooks);
}

}  // namespace zelk
