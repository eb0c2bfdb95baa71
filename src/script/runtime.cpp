#include "script/runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zelk {

namespace {

float evaluateInRun(Script& script, const Expr* e, const ScriptHooks& hooks);

// A run that has spent its work budget stops where it is: the statement
// whose values were cut short does not take effect.
bool outOfWork(Script& script) {
    if (script.work <= kWorkBudget) return false;
    script.stopped = true;
    return true;
}

const Expr* argAt(const Stmt& stmt, std::size_t i) {
    return i < stmt.args.size() ? stmt.args[i].get() : nullptr;
}

// The floating remainder with the sign of x. Whole numbers below 2^24 are
// exact in a float, so for them the integer remainder is the same value
// and much cheaper.
float remainder(float x, float y) {
    constexpr float kExact = 16777216.f;
    if (std::fabs(x) < kExact && std::fabs(y) < kExact && x == std::trunc(x) &&
        y == std::trunc(y)) {
        auto r = static_cast<float>(static_cast<long>(x) % static_cast<long>(y));
        return r == 0.f ? std::copysign(0.f, x) : r;
    }
    return std::fmod(x, y);
}

float binary(Op op, float x, float y) {
    switch (op) {
        case Op::Add: return x + y;
        case Op::Subtract: return x - y;
        case Op::Multiply: return x * y;
        case Op::Divide: return y == 0.f ? 0.f : x / y;
        case Op::Remainder: return y == 0.f ? 0.f : remainder(x, y);
        case Op::Less: return x < y ? 1.f : 0.f;
        case Op::Greater: return x > y ? 1.f : 0.f;
        case Op::LessEqual: return x <= y ? 1.f : 0.f;
        case Op::GreaterEqual: return x >= y ? 1.f : 0.f;
        case Op::Equal: return std::fabs(x - y) < 0.0001f ? 1.f : 0.f;
        case Op::NotEqual: return std::fabs(x - y) >= 0.0001f ? 1.f : 0.f;
        case Op::And: return x == 0.f ? 0.f : (y != 0.f ? 1.f : 0.f);
        case Op::Or: return x != 0.f ? 1.f : (y != 0.f ? 1.f : 0.f);
        default: return 0.f;
    }
}

float randomBetween(float low, float high) {
    int r = std::rand() % 10001;
    return low + static_cast<float>(r) * (high - low) / 10000.f;
}

// The script's own variable of that name, or null when it has none yet.
float* findVariable(Script& script, const std::string& name, const VariableSlot& cache) {
    if (cache.owner == &script) return cache.value;
    auto it = script.variables.find(name);
    return it == script.variables.end() ? nullptr : &it->second;
}

void remember(Script& script, float* value, VariableSlot& cache) {
    cache = VariableSlot{&script, value};
}

float lookupName(Script& script, const Expr& e, const ScriptHooks& hooks) {
    float value = 0.f;
    if (hooks.getVariable && hooks.getVariable(e.text, value)) return value;
    float* own = findVariable(script, e.text, e.slot);
    if (!own) return 0.f;
    remember(script, own, e.slot);
    return *own;
}

void runSetOrAdd(Script& script, const Stmt& stmt, const ScriptHooks& hooks) {
    float value = evaluateInRun(script, argAt(stmt, 0), hooks);
    if (outOfWork(script)) return;
    float* own = nullptr;
    if (stmt.kind == StmtKind::Add) {
        float game = 0.f;
        if (hooks.getVariable && hooks.getVariable(stmt.name, game)) {
            value += game;
        } else if ((own = findVariable(script, stmt.name, stmt.slot))) {
            value += *own;
        }
    }
    if (hooks.setVariable && hooks.setVariable(stmt.name, value)) return;
    if (!own) own = findVariable(script, stmt.name, stmt.slot);
    if (!own) own = &script.variables.emplace(stmt.name, 0.f).first->second;
    remember(script, own, stmt.slot);
    *own = value;
}

void runRepeat(Script& script, const Stmt& stmt, const ScriptHooks& hooks) {
    int passes = truncateClamped(evaluateInRun(script, argAt(stmt, 0), hooks), 0, kRepeatCap);
    if (outOfWork(script)) return;
    for (int i = 0; i < passes; ++i) {
        // Past the budget nothing more can run in this firing.
        if (script.stopped || script.steps > kStepBudget) return;
        runBlock(script, stmt.body, hooks);
    }
}

void runCommand(Script& script, const Stmt& stmt, const ScriptHooks& hooks) {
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
        text = interpolate(script, std::string_view(stmt.text).substr(0, kMaxSayTextBytes), hooks);
    if (outOfWork(script)) return;
    hooks.runCommand(stmt, std::span<const float>(values.data(), count), text);
}

}  // namespace

int truncateClamped(float value, int lo, int hi) {
    if (!(value > static_cast<float>(lo))) return lo;  // also NaN
    if (value >= static_cast<float>(hi)) return hi;
    int t = static_cast<int>(value);
    return t < lo ? lo : (t > hi ? hi : t);
}

namespace {

// Walks an expression tree. Operands that are numbers or names are read in
// place; only operator nodes recurse.
struct Evaluator {
    Script& script;
    const ScriptHooks& hooks;
    long limit;  // past this much work every operand reads 0

    float operand(const Expr* e) {
        if (!e || ++script.work > limit) return 0.f;
        if (e->kind == ExprKind::Number) return e->number;
        if (e->kind == ExprKind::Name) return lookupName(script, *e, hooks);
        return node(*e);
    }

    float node(const Expr& e) {
        switch (e.kind) {
            case ExprKind::Number: return e.number;
            case ExprKind::Name: return lookupName(script, e, hooks);
            case ExprKind::Unary: {
                float x = operand(e.left.get());
                return e.op == Op::Not ? (x == 0.f ? 1.f : 0.f) : -x;
            }
            case ExprKind::Random: {
                float low = operand(e.left.get());
                float high = operand(e.right.get());
                return randomBetween(low, high);
            }
            case ExprKind::Binary: break;
        }
        float x = operand(e.left.get());
        float y = operand(e.right.get());
        return binary(e.op, x, y);
    }
};

}  // namespace

float evaluate(Script& script, const Expr* e, const ScriptHooks& hooks) {
    return Evaluator{script, hooks, std::numeric_limits<long>::max()}.operand(e);
}

namespace {

// Evaluation inside a handler run, cut short once the run's work is spent.
float evaluateInRun(Script& script, const Expr* e, const ScriptHooks& hooks) {
    return Evaluator{script, hooks, kWorkBudget}.operand(e);
}

}  // namespace

float lookupVariable(Script& script, const std::string& name, const ScriptHooks& hooks) {
    float value = 0.f;
    if (hooks.getVariable && hooks.getVariable(name, value)) return value;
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
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;  // the rest, "{" included, is copied
        out.append(text.substr(i, open - i));
        std::string name(text.substr(open + 1, close - open - 1));
        ++script.work;
        out += formatNumber(lookupVariable(script, name, hooks));
        i = close + 1;
    }
    out.append(text.substr(i));
    return out;
}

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

void runHandler(Script& script, const EventHandler& handler, const ScriptHooks& hooks) {
    script.steps = 0;
    script.work = 0;
    script.stopped = false;
    runBlock(script, handler.body, hooks);
}

namespace {

long spentInRun(const Script& script) {
    return std::min(script.steps, kStepBudget) + std::min(script.work, kWorkBudget);
}

}  // namespace

void fireEvent(std::span<const std::shared_ptr<Script>> scripts, const std::string& event,
               const ScriptHooks& hooks) {
    EventKind kind = eventKindFromName(event);
    if (kind == EventKind::Unknown) return;
    for (const auto& script : scripts) {
        if (!script || !script->error.empty()) continue;
        long used = 0;
        for (const EventHandler& handler : script->handlers) {
            if (handler.kind != kind) continue;
            if (used >= kScriptFiringBudget) break;
            runHandler(*script, handler, hooks);
            used += spentInRun(*script);
        }
    }
}

void tickEvery(Script& script, float dt, const ScriptHooks& hooks) {
    if (!script.error.empty()) return;
    long used = 0;
    for (EventHandler& handler : script.handlers) {
        if (handler.kind != EventKind::Every) continue;
        handler.timer += dt;
        if (handler.timer >= handler.interval && used < kScriptFiringBudget) {
            handler.timer = 0.f;
            runHandler(script, handler, hooks);
            used += spentInRun(script);
        }
    }
}

}  // namespace zelk
