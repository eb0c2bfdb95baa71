// Evaluating expressions, looking up variables and filling in say texts.
#include <cstdio>
#include <limits>

#include "script/expr_code.h"
#include "script/operators.h"
#include "script/runtime_eval.h"

namespace zelk {

namespace {

// Which game variable the name is, asking the resolver only when the node
// has no answer from this very resolver yet.
int resolve(const ScriptHooks& hooks, const std::string& name, GameVariableRef& ref) {
    if (ref.resolver != hooks.resolveVariable)
        ref = GameVariableRef{hooks.resolveVariable, hooks.resolveVariable(name)};
    return ref.id;
}

bool readGameVariable(const ScriptHooks& hooks, const std::string& name, GameVariableRef& ref,
                      float& value) {
    if (!hooks.resolveVariable) return hooks.getVariable && hooks.getVariable(name, value);
    if (resolve(hooks, name, ref) < 0 || !hooks.getVariableById) return false;
    value = hooks.getVariableById(ref.id);
    return true;
}

bool writeGameVariable(const ScriptHooks& hooks, const std::string& name, GameVariableRef& ref,
                       float value) {
    if (!hooks.resolveVariable) return hooks.setVariable && hooks.setVariable(name, value);
    if (resolve(hooks, name, ref) < 0 || !hooks.setVariableById) return false;
    hooks.setVariableById(ref.id, value);
    return true;
}

// The script's own variable of that name, or null when it has none yet;
// `cache` is the place a node remembered for it.
float* findVariable(Script& script, const std::string& name, const VariableSlot& cache) {
    if (cache.owner == &script) return cache.value;
    auto it = script.variables.find(name);
    return it == script.variables.end() ? nullptr : &it->second;
}

[[gnu::noinline]] float lookupNameFirst(Script& script, const Expr& e, const ScriptHooks& hooks) {
    float value = 0.f;
    if (readGameVariable(hooks, e.text, e.game, value)) return value;
    float* own = findVariable(script, e.text, e.slot);
    if (!own) return 0.f;
    e.slot = VariableSlot{&script, own};
    return *own;
}

// A game variable when the game knows the name, else the script's own
// variable, else 0. Names the node has met before take a short way.
inline float lookupName(Script& script, const Expr& e, const ScriptHooks& hooks) {
    if (hooks.resolveVariable && e.game.resolver == hooks.resolveVariable) {
        if (e.game.id >= 0 && hooks.getVariableById) return hooks.getVariableById(e.game.id);
        if (e.game.id < 0 && e.slot.owner == &script) return *e.slot.value;
    }
    return lookupNameFirst(script, e, hooks);
}

// The game's next random number, or the script's own when no game is there.
int nextScriptRandom(Script& script, const ScriptHooks& hooks) {
    if (hooks.randomNumber) return hooks.randomNumber();
    script.ownRandom = script.ownRandom * 1103515245u + 12345u;
    return int((script.ownRandom >> 1) & 0x7fffffff);
}

// Walks an expression tree node by node, counting each node as work; once
// the work passes `limit` every further operand reads 0.
struct MeteredEvaluator {
    Script& script;
    const ScriptHooks& hooks;
    long limit;

    float operand(const Expr* e) {
        if (!e || ++script.work > limit) return 0.f;
        switch (e->kind) {
            case ExprKind::Number: return e->number;
            case ExprKind::Name: return lookupName(script, *e, hooks);
            case ExprKind::Unary: return unaryOp(e->op, operand(e->left.get()));
            case ExprKind::Random: {
                float low = operand(e->left.get());
                float high = operand(e->right.get());
                return randomBetween(low, high, nextScriptRandom(script, hooks));
            }
            case ExprKind::Binary: break;
        }
        float x = operand(e->left.get());
        float y = operand(e->right.get());
        return binaryOp(e->op, x, y);
    }
};

[[gnu::noinline]] float evaluateMetered(Script& script, const Expr* e, const ScriptHooks& hooks,
                                        long limit) {
    return MeteredEvaluator{script, hooks, limit}.operand(e);
}

}  // namespace

float runOneInstr(const Instr& in, Script& script, const ScriptHooks& hooks) {
    switch (in.kind) {
        case InstrKind::Number: return in.number;
        case InstrKind::Name: return lookupName(script, *in.node, hooks);
        case InstrKind::NameWith:
            return binaryOp(in.op, lookupName(script, *in.node, hooks), in.number);
        default: return 0.f;  // every other instruction needs values below it
    }
}

float runCode(const ExprCode& code, Script& script, const ScriptHooks& hooks) {
    float stack[kMaxCodeStack + 1];
    stack[0] = 0.f;      // below every value: what an empty code gives
    float* top = stack;  // the top value
    for (const Instr& in : code.instrs) {
        float x = 0.f, y = 0.f;
        switch (in.kind) {
            case InstrKind::Number: *++top = in.number; continue;
            case InstrKind::Name: *++top = lookupName(script, *in.node, hooks); continue;
            case InstrKind::Unary: *top = unaryOp(in.op, *top); continue;
            case InstrKind::Random:
                --top;
                *top = randomBetween(top[0], top[1], nextScriptRandom(script, hooks));
                continue;
            case InstrKind::BinaryWith: x = *top; y = in.number; break;
            case InstrKind::NameWith:
                x = lookupName(script, *in.node, hooks);
                y = in.number;
                ++top;
                break;
            case InstrKind::Binary:
                y = *top--;
                x = *top;
                break;
        }
        *top = binaryOp(in.op, x, y);
    }
    return *top;
}

namespace {

const ExprCode& codeOf(const Expr& e) {
    if (!e.code.built) e.code = buildExprCode(e);
    return e.code;
}

// A tree the work left can pay for in full runs as flattened code, counted
// all at once; otherwise it is walked node by node so that it stops at the
// budget. The result, the reads and the random draws are the same.
float evaluateWithin(Script& script, const Expr* e, const ScriptHooks& hooks, long limit) {
    if (!e) return 0.f;
    const ExprCode& code = codeOf(*e);
    if (code.usable && script.work <= limit - code.nodes) {
        script.work += code.nodes;
        return runCode(code, script, hooks);
    }
    return evaluateMetered(script, e, hooks, limit);
}

}  // namespace

void storeVariableFirst(Script& script, const Stmt& stmt, float value, const ScriptHooks& hooks) {
    float* own = nullptr;
    if (stmt.kind == StmtKind::Add) {
        float game = 0.f;
        if (readGameVariable(hooks, stmt.name, stmt.game, game)) {
            value += game;
        } else if ((own = findVariable(script, stmt.name, stmt.slot))) {
            value += *own;
        }
    }
    if (writeGameVariable(hooks, stmt.name, stmt.game, value)) return;
    if (!own) own = findVariable(script, stmt.name, stmt.slot);
    if (!own) own = &script.variables.emplace(stmt.name, 0.f).first->second;
    stmt.slot = VariableSlot{&script, own};
    *own = value;
}

float evaluateInRunFirst(Script& script, const Expr* e, const ScriptHooks& hooks) {
    return evaluateWithin(script, e, hooks, script.workLimit);
}

float evaluate(Script& script, const Expr* e, const ScriptHooks& hooks) {
    return evaluateWithin(script, e, hooks, std::numeric_limits<long>::max());
}

int truncateClamped(float value, int lo, int hi) {
    if (!(value > static_cast<float>(lo))) return lo;  // also NaN
    if (value >= static_cast<float>(hi)) return hi;
    int t = static_cast<int>(value);
    return t < lo ? lo : (t > hi ? hi : t);
}

float lookupVariable(Script& script, const std::string& name, const ScriptHooks& hooks) {
    float value = 0.f;
    GameVariableRef ref;
    if (readGameVariable(hooks, name, ref, value)) return value;
    auto it = script.variables.find(name);
    return it == script.variables.end() ? 0.f : it->second;
}

std::string formatNumber(float value) {
    char buffer[64];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f)
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

std::string interpolate(Script& script, std::string_view text, const ScriptHooks& hooks) {
    std::string out;
    out.reserve(std::min(text.size(), kMaxSayTextBytes));
    std::size_t i = 0;
    // The limit is on the text filled in: a long {name} is still one name.
    while (i < text.size() && out.size() < kMaxSayTextBytes && script.work <= script.workLimit) {
        std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;  // the rest, "{" included, is copied
        out.append(text.substr(i, open - i));
        std::string name(text.substr(open + 1, close - open - 1));
        script.work += kSayGroupWork;
        out += formatNumber(lookupVariable(script, name, hooks));
        i = close + 1;
    }
    if (out.size() < kMaxSayTextBytes && i < text.size()) out.append(text.substr(i));
    if (out.size() > kMaxSayTextBytes) out.resize(kMaxSayTextBytes);
    script.work += long(out.size()) / kSayBytesPerWork;
    return out;
}

}  // namespace zelk
