/*
 * Runs compiled scripts against FakeGame, which supplies ScriptHooks and records what the runtime
 * asks of the game. getVariable and setVariable accept only names in FakeGame's vars map and
 * return false for all others, so those other names land in the Script's own variables map.
 * runCommand logs each command as one line of word, name, formatted arguments and bracketed text.
 * compile, fire and eval chain compileScript and fireEvent, so most tests just compare variables
 * or the command log after firing "start". Separate tests cover timers, truncateClamped,
 * formatNumber and the remainder operator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "script/parser.h"
#include "script/runtime.h"

using namespace zelk;

namespace {

// A stand-in game: a few game variables and a log of commands.
struct FakeGame {
    std::map<std::string, float> vars{{"gems", 0.f}, {"hearts", 3.f}};
    std::vector<std::string> commands;
    // Counts getVariable calls, for checking that operands are read.
    int reads = 0;

    ScriptHooks hooks() {
        ScriptHooks h;
        // Returning false for names outside vars makes the runtime fall back to script variables,
        // as ScriptVariablesAndGameVariables expects.
        h.getVariable = [this](const std::string& name, float& value) {
            ++reads;
            auto it = vars.find(name);
            if (it == vars.end()) return false;
            value = it->second;
            return true;
        };
        h.setVariable = [this](const std::string& name, float value) {
            auto it = vars.find(name);
            if (it == vars.end()) return false;
            it->second = value;
            return true;
        };
        // Builds log lines such as "spawn crawler 50 2" or "say [Gems: 12]".
        h.runCommand = [this](const Stmt& st, std::span<const float> args, const std::string& text) {
            std::string line = st.word;
            if (!st.name.empty()) line += " " + st.name;
            for (float a : args) line += " " + formatNumber(a);
            if (!text.empty()) line += " [" + text + "]";
            commands.push_back(line);
        };
        return h;
    }
};

std::shared_ptr<Script> compile(const std::string& source) {
    auto s = compileScript(source);
    // A null result (blank source) is reported as "blank".
    EXPECT_TRUE(s && s->error.empty()) << source << ": " << (s ? s->error : "blank");
    return s;
}

// Fires `event` of one script against the fake game.
void fire(const std::shared_ptr<Script>& s, FakeGame& game, const std::string& event = "start") {
    std::vector<std::shared_ptr<Script>> list{s};
    fireEvent(list, event, game.hooks());
}

float eval(const std::string& expression, FakeGame* game = nullptr) {
    // "result" is not a game variable, so the value lands in the script's own map, and operator[]
    // reads 0 if it was never set.
    auto s = compile("on start:\n  set result " + expression);
    FakeGame local;
    FakeGame& g = game ? *game : local;
    fire(s, g);
    return s->variables["result"];
}

int countCommands(const FakeGame& g, const std::string& prefix) {
    int n = 0;
    // rfind with position 0 matches only at the start, so this counts commands beginning with
    // prefix.
    for (const auto& c : g.commands) n += c.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace

TEST(ScriptRuntime, Arithmetic) {
    struct Case {
        const char* expression;
        float value;
    };
    // Dividing or taking a remainder by zero gives 0, % keeps the dividend's sign, comparisons and
    // logic yield 1 or 0, a tiny difference still compares equal, and unset names read as 0.
    const Case cases[] = {
        {"1 + 2 * 3", 7.f},     {"7 / 2", 3.5f},         {"5 / 0", 0.f},
        {"-7 % 3", -1.f},       {"7.5 % 2", 1.5f},       {"5 % 0", 0.f},
        {"2 < 3", 1.f},         {"3 <= 3", 1.f},         {"2 > 3", 0.f},
        {"0.00001 == 0", 1.f},  {"0.001 == 0", 0.f},     {"0.00001 != 0", 0.f},
        {"1 != 2", 1.f},        {"0 and 5", 0.f},        {"3 and 5", 1.f},
        {"3 and 0", 0.f},       {"0 or 0", 0.f},         {"0 or 7", 1.f},
        {"4 or 0", 1.f},        {"not 0", 1.f},          {"not 3", 0.f},
        {"- 4", -4.f},          {"unset_name + 1", 1.f}, {"random(5, 5)", 5.f},
        {"gems + 2", 2.f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(eval(c.expression), c.value) << c.expression;
}

TEST(ScriptRuntime, BothOperandsAreAlwaysEvaluated) {
    FakeGame g;
    g.reads = 0;
    // Exactly one read shows the right operand was read even though 0 already decides "and".
    eval("0 and gems", &g);
    EXPECT_EQ(g.reads, 1);  // gems is read although the 0 decides
    g.reads = 0;
    eval("1 or gems", &g);
    EXPECT_EQ(g.reads, 1);
}

TEST(ScriptRuntime, RandomStaysBetweenItsBoundsInSmallSteps) {
    for (int i = 0; i < 200; ++i) {
        float r = eval("random(1, 10)");
        EXPECT_GE(r, 1.f);
        EXPECT_LE(r, 10.f);
        // Maps r onto ten-thousandths of the range, so results must fall on that grid, e.g. r =
        // 1.0009 is step 1.
        float steps = (r - 1.f) / 9.f * 10000.f;
        EXPECT_NEAR(steps, std::round(steps), 0.05f);
        // Reversed bounds still give a value inside the range.
        float backwards = eval("random(10, 1)");
        EXPECT_GE(backwards, 1.f);
        EXPECT_LE(backwards, 10.f);
    }
}

TEST(ScriptRuntime, RepeatIsCappedAtOneHundred) {
    FakeGame g;
    // 1000 is capped to 100, -5 runs zero times so m is never created, and 2.9 truncates to 2.
    auto s = compile("on start:\n  repeat 1000:\n    add n 1\n  repeat -5:\n    add m 1\n"
                     "  repeat 2.9:\n    add k 1");
    fire(s, g);
    EXPECT_EQ(s->variables["n"], 100.f);
    EXPECT_EQ(s->variables.count("m"), 0u);
    EXPECT_EQ(s->variables["k"], 2.f);
}

TEST(ScriptRuntime, BudgetOfFiveThousandStepsPerHandlerRun) {
    FakeGame g;
    // Steps started: outer repeat 1, then per outer pass the inner repeat
    // and 100 adds. 5000 steps allow 1 + 49 * 101 = 4950, then the 50th
    // inner repeat and 49 of its adds.
    auto s = compile("on start:\n  repeat 100:\n    repeat 100:\n      add n 1\n"
                     "on start:\n  add after 1");
    fire(s, g);
    EXPECT_EQ(s->variables["n"], 49.f * 100.f + 49.f);
    EXPECT_EQ(s->variables["after"], 1.f);  // the next handler has its own budget
    fire(s, g);
    // The budget resets on each firing, so the second run adds the same amount again.
    EXPECT_EQ(s->variables["n"], 2.f * (49.f * 100.f + 49.f));
}

TEST(ScriptRuntime, StopEndsTheWholeHandlerButNotTheNext) {
    FakeGame g;
    // stop inside an if inside a repeat ends the whole handler, so "after" is never set, while the
    // second handler still runs.
    auto s = compile("on start:\n  repeat 10:\n    add n 1\n    if n == 3:\n      stop\n"
                     "  add after 1\non start:\n  add other 1");
    fire(s, g);
    EXPECT_EQ(s->variables["n"], 3.f);
    EXPECT_EQ(s->variables.count("after"), 0u);
    EXPECT_EQ(s->variables["other"], 1.f);
}

TEST(ScriptRuntime, IfTreatsOnlyZeroAsFalse) {
    FakeGame g;
    // Only exactly zero is false, so NaN and -0.5 both take the if branch.
    g.vars["nan"] = std::numeric_limits<float>::quiet_NaN();
    auto s = compile("on start:\n  if 0:\n    say \"a\"\n  else:\n    say \"b\"\n"
                     "  if nan:\n    say \"c\"\n  if -0.5:\n    say \"d\"");
    fire(s, g);
    EXPECT_EQ(g.commands, (std::vector<std::string>{"say [b]", "say [c]", "say [d]"}));
}

TEST(ScriptRuntime, ScriptVariablesAndGameVariables) {
    FakeGame g;
    auto s = compile("on start:\n  set score 5\n  add score 1\n  add gems 2\n  set hearts to 1\n"
                     "  set copy missing");
    fire(s, g);
    EXPECT_EQ(s->variables["score"], 6.f);
    EXPECT_EQ(s->variables["copy"], 0.f);
    EXPECT_EQ(s->variables.count("gems"), 0u);  // went to the game
    EXPECT_EQ(g.vars["gems"], 2.f);
    EXPECT_EQ(g.vars["hearts"], 1.f);
    // score is set to 5 again and gains 1, landing back at 6, while the game's gems grows from 2
    // to 4.
    fire(s, g);  // variables live on between firings
    EXPECT_EQ(s->variables["score"], 6.f);
    EXPECT_EQ(g.vars["gems"], 4.f);
}

TEST(ScriptRuntime, InterpolationOfSayTexts) {
    FakeGame g;
    g.vars["gems"] = 12.f;
    // Braces are looked up by exact name, so {Gems} and { gems } read 0, an unmatched brace is
    // kept literally, and large values keep two decimals.
    auto s = compile("on start:\n  set half 2.5\n  set big 3000000000\n"
                     "  say \"Gems: {gems}\"\n  say \"{half} {Gems} { gems } {nothing}\"\n"
                     "  say \"{big} {open\"\n  say \"}{gems}{\"\n  say \"{}\"");
    fire(s, g);
    EXPECT_EQ(g.commands, (std::vector<std::string>{"say [Gems: 12]", "say [2.50 0 0 0]",
                                                     "say [3000000000.00 {open]",
                                                     "say [}12{]", "say [0]"}));
}

TEST(ScriptRuntime, NumberFormatting) {
    // Whole values print bare and others with two decimals, -0 prints "0", and 1e9 gets decimals
    // although whole while 999999936 does not.
    EXPECT_EQ(formatNumber(12.f), "12");
    EXPECT_EQ(formatNumber(-3.f), "-3");
    EXPECT_EQ(formatNumber(-0.f), "0");
    EXPECT_EQ(formatNumber(2.5f), "2.50");
    EXPECT_EQ(formatNumber(1e9f), "1000000000.00");
    EXPECT_EQ(formatNumber(999999936.f), "999999936");
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity()), "inf");
}

TEST(ScriptRuntime, CommandsGetTheirEvaluatedArguments) {
    FakeGame g;
    // Commands receive evaluated values ((-200) gives -200 and 1+1 gives 2), and colour values
    // reach the game unclamped.
    auto s = compile("on start:\n  boost 300 (-200)\n  spawn gem\n  spawn crawler 50 1+1\n"
                     "  color 300 (-5) 128\n  color rainbow\n  sound gem\n  heal\n  hurt 2\n"
                     "  die");
    fire(s, g);
    EXPECT_EQ(g.commands,
              (std::vector<std::string>{"boost 300 -200", "spawn gem", "spawn crawler 50 2",
                                        "color 300 -5 128", "color rainbow", "sound gem",
                                        "heal", "hurt 2", "die"}));
}

TEST(ScriptRuntime, EmptyHooksAreSkipped) {
    auto s = compile("on start:\n  set gems 5\n  say \"{gems}\"\n  spawn gem");
    std::vector<std::shared_ptr<Script>> list{s};
    // Empty hooks: set gems falls to the script's map, and say and spawn are skipped without
    // failing.
    fireEvent(list, "start", ScriptHooks{});
    EXPECT_EQ(s->variables["gems"], 5.f);
}

TEST(ScriptRuntime, FireEventRunsMatchingHandlersOfGoodScriptsInOrder) {
    FakeGame g;
    auto first = compile("on jump:\n  say \"first\"\non gem:\n  say \"gem\"");
    auto second = compile("on jump:\n  say \"second\"\non jump:\n  say \"third\"");
    auto broken = compileScript("on jump:\n  say \"broken\"\non start:\n  dance");
    ASSERT_FALSE(broken->error.empty());
    // A broken script is skipped entirely, even its valid jump handler, and null entries are
    // skipped too. Handlers run in list order, then source order, and an unknown event runs
    // nothing.
    std::vector<std::shared_ptr<Script>> list{first, broken, nullptr, second};
    fireEvent(list, "jump", g.hooks());
    fireEvent(list, "dance", g.hooks());
    EXPECT_EQ(g.commands,
              (std::vector<std::string>{"say [first]", "say [second]", "say [third]"}));
}

TEST(ScriptRuntime, EveryTimersDropTheOvershoot) {
    FakeGame g;
    auto s = compile("every 1:\n  add ticks 1\non start:\n  add started 1");
    const float dt = 0.3f;
    int firstRunFrame = -1;
    for (int frame = 1; frame <= 20; ++frame) {
        // The timer sums 0.3 per frame and, after firing, drops the overshoot past 1 s, so runs
        // fall on frames 4, 8, 12, 16 and 20. Handlers that are not timers never run here.
        tickEvery(*s, dt, g.hooks());
        if (firstRunFrame < 0 && s->variables["ticks"] == 1.f) firstRunFrame = frame;
    }
    EXPECT_EQ(firstRunFrame, 4);             // 1.2 s summed: the first frame at or past 1 s
    EXPECT_EQ(s->variables["ticks"], 5.f);   // every 4 frames, not every 3.33
    EXPECT_EQ(s->variables.count("started"), 0u);
    auto broken = compileScript("every 1:\n  add ticks 1\non x:\n  stop");
    tickEvery(*broken, 5.f, g.hooks());
    EXPECT_EQ(broken->variables.count("ticks"), 0u);
}

TEST(ScriptRuntime, TruncateClampedHandlesOddValues) {
    // Truncates toward zero, then clamps; NaN goes to the lower bound and infinity to the upper.
    EXPECT_EQ(truncateClamped(2.9f, 0, 100), 2);
    EXPECT_EQ(truncateClamped(-2.9f, -5, 5), -2);
    EXPECT_EQ(truncateClamped(1e30f, 0, 100), 100);
    EXPECT_EQ(truncateClamped(-1e30f, 0, 100), 0);
    EXPECT_EQ(truncateClamped(std::numeric_limits<float>::quiet_NaN(), 1, 3), 1);
    EXPECT_EQ(truncateClamped(std::numeric_limits<float>::infinity(), 1, 3), 3);
}

TEST(ScriptRuntime, RemainderMatchesTheFloatingRemainder) {
    const float values[] = {0.f,   -0.f,  1.f,  -1.f,  7.f,       -7.f,        3.f,
                            -3.f,  2.5f,  -2.5f, 1e7f, 16777215.f, 16777216.f, 3e9f,
                            -5e8f, 0.25f, 100.f, 999.f};
    FakeGame g;
    for (float x : values)
        for (float y : values) {
            // Zero divisors are skipped, since the runtime yields 0 for them.
            if (y == 0.f) continue;
            auto s = compile("on start:\n  set r x % y");
            // Setting the operands directly gives float values that a literal in source might not
            // reproduce exactly.
            s->variables["x"] = x;
            s->variables["y"] = y;
            fire(s, g);
            float expected = std::fmod(x, y);
            float got = s->variables["r"];
            EXPECT_EQ(got, expected) << x << " % " << y;
            // The sign must match too, e.g. -7 % 7 must give -0.
            EXPECT_EQ(std::signbit(got), std::signbit(expected)) << x << " % " << y;
        }
}
