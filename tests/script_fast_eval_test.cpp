// The quick ways the runtime evaluates: flattened expression code, game
// variables by number, and the double-precision remainder. Each must give
// exactly what the plain rules give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "game/scripting/game_hooks.h"
#include "script/operators.h"
#include "script/parser.h"
#include "script/runtime.h"

using namespace zelk;

namespace {

// Bits are compared once NaNs are out of the way, so any two NaNs match whatever their payload.
bool sameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;  // also tells 0 from -0
}

// A linear congruential generator whose uint32 arithmetic wraps mod 2^32; the same seed gives the
// same cases on every run.
struct Bits {
    std::uint32_t seed;
    std::uint32_t next() {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    }
    // XORs two draws, the second shifted down 7, and reads the bits as a float, so NaNs,
    // infinities, subnormals and both zeros all come up.
    float anyFloat() {
        std::uint32_t u = next() ^ (next() >> 7);
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }
};

}  // namespace

// The fixed cases cover signs, zeros, infinities, NaNs, subnormals and values around 2^24 and
// 2^29, where floats can no longer hold every whole number.
TEST(ScriptFastEval, RemainderIsExactlyFmod) {
    std::vector<std::pair<float, float>> cases = {
        {7.f, 3.f},       {-7.f, 3.f},      {7.f, -3.f},        {-6.f, 3.f},
        {0.f, 5.f},       {-0.f, 5.f},      {5.5f, 2.f},        {1e30f, 3.f},
        {16777215.f, 2.f}, {16777216.f, 7.f}, {1.f, 1e-30f},     {1e-40f, 3e-41f},
        {0.3f, 0.1f},     {-0.3f, 0.1f},    {5.f, INFINITY},    {INFINITY, 5.f},
        {NAN, 2.f},       {2.f, NAN},       {536870911.f, 1.f}, {536870912.f, 1.f},
        {1.f, 3.f},       {3.4e38f, 1e-38f},
    };
    // Quotients a hair away from whole numbers, where a rounded quotient
    // would pick the wrong multiple.
    Bits bits{99};
    // y is a multiple of 1/64 up to 1562.5, and x = k × y is rounded to float and also tried one
    // step either side, so x / y lands just off a whole number.
    for (int i = 0; i < 20000; ++i) {
        float y = static_cast<float>(bits.next() % 100000 + 1) / 64.f;
        float k = static_cast<float>(bits.next() % 4000000);
        float x = k * y;
        cases.push_back({x, y});
        cases.push_back({std::nextafter(x, 0.f), y});
        cases.push_back({std::nextafter(x, 1e30f), y});
        cases.push_back({-x, y});
    }
    // Any bits at all, and any two numbers up to 2^40 apart in size.
    for (int i = 0; i < 200000; ++i) cases.push_back({bits.anyFloat(), bits.anyFloat()});
    for (int i = 0; i < 200000; ++i) {
        float y = std::ldexp(1.f + static_cast<float>(bits.next() % 8388608) / 8388608.f,
                             static_cast<int>(bits.next() % 60) - 30);
        float x = std::ldexp(1.f + static_cast<float>(bits.next() % 8388608) / 8388608.f,
                             static_cast<int>(bits.next() % 60) - 30 + static_cast<int>(bits.next() % 41));
        cases.push_back({bits.next() % 2 ? x : -x, bits.next() % 2 ? y : -y});
    }
    for (auto [x, y] : cases) {
        if (y == 0.f) continue;  // the operator answers 0 before ever dividing
        // ASSERT stops at the first mismatch, so the roughly 480,000 cases report one failure
        // rather than thousands.
        ASSERT_TRUE(sameFloat(remainderOf(x, y), std::fmod(x, y))) << x << " % " << y;
    }
    // A zero divisor gives 0 through binaryOp, the answer the skipped cases would get.
    EXPECT_EQ(binaryOp(Op::Remainder, 5.f, 0.f), 0.f);
}

namespace {

// The rules for one expression tree, walked the plain way.
struct PlainRules {
    // A reference to the test's own map, so the plain walk sees whatever values the hooks read.
    std::map<std::string, float>& game;
    const Script& script;

    // A missing child counts as 0, a game variable wins over the script's own, and an unset name
    // is 0.
    float value(const Expr* e) const {
        if (!e) return 0.f;
        switch (e->kind) {
            case ExprKind::Number: return e->number;
            case ExprKind::Name: {
                if (auto it = game.find(e->text); it != game.end()) return it->second;
                auto own = script.variables.find(e->text);
                return own == script.variables.end() ? 0.f : own->second;
            }
            case ExprKind::Unary: {
                float x = value(e->left.get());
                return e->op == Op::Not ? (x == 0.f ? 1.f : 0.f) : -x;
            }
            case ExprKind::Random: {
                float a = value(e->left.get());
                float b = value(e->right.get());
                // Both bounds are evaluated first, left before right, and then one rand() is
                // drawn; 0 gives a, 10000 gives b, and 10,001 steps lie between.
                return a + static_cast<float>(std::rand() % 10001) * (b - a) / 10000.f;
            }
            case ExprKind::Binary: break;
        }
        float x = value(e->left.get());
        float y = value(e->right.get());
        return binary(e->op, x, y);
    }

    // Division and remainder by zero give 0, comparisons and logic give 1 or 0, and Equal treats a
    // difference under 0.0001 as equal.
    static float binary(Op op, float x, float y) {
        switch (op) {
            case Op::Add: return x + y;
            case Op::Subtract: return x - y;
            case Op::Multiply: return x * y;
            case Op::Divide: return y == 0.f ? 0.f : x / y;
            case Op::Remainder: return y == 0.f ? 0.f : std::fmod(x, y);
            case Op::Less: return x < y;
            case Op::Greater: return x > y;
            case Op::LessEqual: return x <= y;
            case Op::GreaterEqual: return x >= y;
            case Op::Equal: return std::fabs(x - y) < 0.0001f;
            case Op::NotEqual: return std::fabs(x - y) >= 0.0001f;
            case Op::And: return x != 0.f && y != 0.f;
            case Op::Or: return x != 0.f || y != 0.f;
            default: return 0.f;
        }
    }
};

// At depth 0, or on one draw in four, a leaf is taken; otherwise the tree gets a not, a bracketed
// negation or, half the time, a bracketed binary operator. Leaves mix constants, the game names x
// and gems, the script names n and m, the never-set "unset" and random calls, some with variable
// bounds.
std::string randomExpression(Bits& bits, int depth) {
    const char* leaves[] = {"0", "1", "3", "7", "2.5", ".1", "1000", "x", "gems", "n", "m",
                            "unset", "random(1, 3)", "random(n, x)"};
    const char* ops[] = {"+", "-", "*", "/", "%", "<", ">", "<=", ">=", "==", "!=", "and", "or"};
    if (depth <= 0 || bits.next() % 4 == 0) return leaves[bits.next() % std::size(leaves)];
    switch (bits.next() % 4) {
        case 0: return "not " + randomExpression(bits, depth - 1);
        case 1: return "(-" + randomExpression(bits, depth - 1) + ")";
        default:
            return "(" + randomExpression(bits, depth - 1) + " " + ops[bits.next() % std::size(ops)] +
                   " " + randomExpression(bits, depth - 1) + ")";
    }
}

// Counts every node; evaluate must add exactly this much to s->work.
int countNodes(const Expr* e) {
    return e ? 1 + countNodes(e->left.get()) + countNodes(e->right.get()) : 0;
}

// Gives x the id 0 and gems the id 1, the two names in the test's game map; −1 marks any other
// name as not a game variable.
int resolveTestVariable(std::string_view name) {
    if (name == "x") return 0;
    if (name == "gems") return 1;
    return -1;
}

}  // namespace

// Random trees, constant parts and all, against the plain walk: the same
// value to the bit, the same random draws and the same work counted. Game
// variables are reached once by name and once by number.
TEST(ScriptFastEval, FlattenedCodeGivesWhatTheTreeGives) {
    std::map<std::string, float> game{{"x", 100.f}, {"gems", -3.f}};
    ScriptHooks byName;
    // byName answers through getVariable only, while byNumber resolves a name to an id once and
    // reads through getVariableById, giving two routes into the same map.
    byName.getVariable = [&](const std::string& name, float& v) {
        auto it = game.find(name);
        if (it == game.end()) return false;
        v = it->second;
        return true;
    };
    ScriptHooks byNumber;
    byNumber.resolveVariable = &resolveTestVariable;
    byNumber.getVariableById = [&](int id) { return id == 0 ? game["x"] : game["gems"]; };
    // The plain walk draws from rand(); the game's draws are handed in the same way.
    byName.randomNumber = byNumber.randomNumber = [] { return std::rand(); };

    Bits bits{2024};
    for (int i = 0; i < 3000; ++i) {
        // The depth cycles from 1 to 6, so both shallow and deep trees appear.
        std::string text = randomExpression(bits, 1 + static_cast<int>(i % 6));
        auto s = compileScript("on start:\n  set r " + text);
        ASSERT_TRUE(s && s->error.empty()) << text;
        // n runs from −4 to 4 and m from 0 to 1 in steps of 0.25, so zero divisors and zero
        // operands of and/or come up often.
        s->variables["n"] = static_cast<float>(i % 9) - 4.f;
        s->variables["m"] = 0.25f * static_cast<float>(i % 5);
        // The value of set r: the first argument of the first statement in the only handler.
        const Expr* e = s->handlers[0].body[0].args[0].get();
        // byName runs again after byNumber, so a node that remembered an id for byNumber must not
        // reuse it with other hooks.
        for (const ScriptHooks* hooks : {&byName, &byNumber, &byName}) {
            // Reseeding before each walk gives both the same draws, and the draw that follows must
            // match as well, so the fast way draws exactly as often.
            unsigned seed = 7u + static_cast<unsigned>(i);
            std::srand(seed);
            float expected = PlainRules{game, *s}.value(e);
            int drawAfterPlain = std::rand();
            std::srand(seed);
            s->work = 0;
            float got = evaluate(*s, e, *hooks);
            EXPECT_TRUE(sameFloat(got, expected)) << text << " gave " << got << ", not " << expected;
            EXPECT_EQ(std::rand(), drawAfterPlain) << text;
            EXPECT_EQ(s->work, countNodes(e)) << text;
        }
    }
}

// A handler whose run ends inside a long expression stops exactly where
// the node-by-node count says, whichever way the expression is evaluated.
TEST(ScriptFastEval, WorkBudgetCutsAtTheSameStatement) {
    std::string sum = "1";
    for (int i = 1; i < 1000; ++i) sum += "+1";
    auto s = compileScript("on jump:\n  repeat 100:\n    repeat 100:\n      add n " + sum +
                           "\n      add after 1");
    ASSERT_TRUE(s->error.empty());
    std::vector<std::shared_ptr<Script>> list{s};
    fireEvent(list, "jump", ScriptHooks{});
    // Two repeat counts, then 1,999 + 1 nodes a pass: the 100th "add n"
    // would pass 200,000, so it and everything after it do nothing.
    EXPECT_EQ(s->variables["n"], 99.f * 1000.f);
    EXPECT_EQ(s->variables["after"], 99.f);
    // The budget cut leaves the script marked as stopped.
    EXPECT_TRUE(s->stopped);
}

TEST(ScriptFastEval, ConstantPartsStillCountAsWork) {
    // fmod(−4, 3) is −1, so r = 1 + 6 − (−1) = 8; r / 0 gives 0. The first expression has 10 nodes
    // and the second 3, and all of them count as work even where the value is constant.
    auto s = compileScript("on start:\n  set r 1 + 2 * 3 - (-4) % 3\n  set q r / 0");
    std::vector<std::shared_ptr<Script>> list{s};
    fireEvent(list, "start", ScriptHooks{});
    EXPECT_EQ(s->variables["r"], 8.f);
    EXPECT_EQ(s->variables["q"], 0.f);
    EXPECT_EQ(s->work, 10 + 3);
}

// Nodes remember which game variable a name is, but only for the hooks
// that told them: other hooks are asked afresh.
TEST(ScriptFastEval, NamesFollowTheHooksInUse) {
    auto s = compileScript("on start:\n  set a x\n  add x 1");
    std::vector<std::shared_ptr<Script>> list{s};
    float gameX = 5.f;
    ScriptHooks byNumber;
    byNumber.resolveVariable = &resolveTestVariable;
    byNumber.getVariableById = [&](int) { return gameX; };
    byNumber.setVariableById = [&](int, float v) { gameX = v; };

    // byNumber resolves x to id 0: a reads the game's 5, and add writes 6 back through
    // setVariableById, so the script never gets an x of its own.
    fireEvent(list, "start", byNumber);
    EXPECT_EQ(s->variables["a"], 5.f);
    EXPECT_EQ(gameX, 6.f);
    EXPECT_EQ(s->variables.count("x"), 0u);

    fireEvent(list, "start", ScriptHooks{});  // now x is the script's own
    // With empty hooks, x is the script's own and not yet set, so a reads 0 and add makes x 1.
    EXPECT_EQ(s->variables["a"], 0.f);
    EXPECT_EQ(s->variables["x"], 1.f);

    float namedX = 20.f;
    ScriptHooks byName;
    byName.getVariable = [&](const std::string& name, float& v) {
        if (name != "x") return false;
        v = namedX;
        return true;
    };
    byName.setVariable = [&](const std::string& name, float v) {
        if (name != "x") return false;
        namedX = v;
        return true;
    };
    fireEvent(list, "start", byName);
    // By name, x is the game's again: a reads 20 and add writes 21.
    EXPECT_EQ(s->variables["a"], 20.f);
    EXPECT_EQ(namedX, 21.f);

    fireEvent(list, "start", byNumber);
    // Back with byNumber, the game's x goes from 6 to 7, and the script's own x stays where the
    // empty-hooks run left it.
    EXPECT_EQ(s->variables["a"], 6.f);
    EXPECT_EQ(gameX, 7.f);
    EXPECT_EQ(s->variables["x"], 1.f);  // untouched by the game's runs

    ScriptHooks knowsNothing = byNumber;  // another game, without an x
    knowsNothing.resolveVariable = [](std::string_view) { return -1; };
    fireEvent(list, "start", knowsNothing);
    // With the resolver saying −1, x is the script's own again: a reads 1 and x becomes 2; the
    // byNumber run after it still finds the game's x, 7 to 8.
    EXPECT_EQ(s->variables["a"], 1.f);
    EXPECT_EQ(s->variables["x"], 2.f);
    fireEvent(list, "start", byNumber);
    EXPECT_EQ(s->variables["a"], 7.f);
    EXPECT_EQ(gameX, 8.f);
}

// A name the resolver knows, with no by-number read or write, falls to the
// script's own variable, like a game without those callbacks.
TEST(ScriptFastEval, MissingNumberHooksMeanNoGameVariable) {
    auto s = compileScript("on start:\n  add x 2\n  set b x");
    std::vector<std::shared_ptr<Script>> list{s};
    ScriptHooks onlyResolver;
    onlyResolver.resolveVariable = &resolveTestVariable;
    fireEvent(list, "start", onlyResolver);
    fireEvent(list, "start", onlyResolver);
    // Each run adds 2 to the script's own x, so two runs give 4, and b copies it.
    EXPECT_EQ(s->variables["x"], 4.f);
    EXPECT_EQ(s->variables["b"], 4.f);
}

// Each name is written with each value, NaN and out-of-range ones included, into one state by name
// and another by id; every name is then read back both ways and must match to the bit, so the two
// routes make the same changes.
TEST(ScriptFastEval, GameVariablesByNumberMatchByName) {
    const char* names[] = {"gems", "hearts", "maxhearts", "x",       "y",     "vx",
                           "vy",   "time",   "zone",      "round",   "onground",
                           "air",  "mysterious", "gravity", "speed", "jump",  "size"};
    const float writes[] = {-5.f, 0.f, 0.5f, 2.f, 3.7f, 99999.f, NAN};
    for (const char* name : names) {
        int id = resolveGameVariable(name);
        ASSERT_GE(id, 0) << name;
        for (float v : writes) {
            auto byName = std::make_unique<GameState>();
            auto byNumber = std::make_unique<GameState>();
            for (GameState* gs : {byName.get(), byNumber.get()}) {
                // Both states start from the same non-default course length, hearts and position.
                gs->world.round.courseLength = 3000.f;
                gs->world.round.hearts = 2;
                gs->world.player.body.position = sf::Vector2f(400.f, 300.f);
            }
            EXPECT_TRUE(setGameVariable(byName->world, name, v));
            setGameVariableById(byNumber->world, id, v);
            for (const char* other : names) {
                float a = 0.f;
                EXPECT_TRUE(getGameVariable(byName->world, other, a));
                float b = getGameVariableById(byNumber->world, resolveGameVariable(other));
                EXPECT_TRUE(sameFloat(a, b)) << "set " << name << " " << v << ", read " << other;
            }
        }
    }
    auto gs = std::make_unique<GameState>();
    // Names match only exactly: a change of case, a trailing space, a shortened name, an empty
    // name or an unknown one all give −1, and get and set by name report false.
    for (const char* other : {"Gems", "score", "", "x ", "maxheart"}) {
        float v = 0.f;
        EXPECT_EQ(resolveGameVariable(other), -1) << other;
        EXPECT_FALSE(getGameVariable(gs->world, other, v)) << other;
        EXPECT_FALSE(setGameVariable(gs->world, other, 1.f)) << other;
    }
}
