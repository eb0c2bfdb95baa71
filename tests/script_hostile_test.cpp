// Hostile and broken scripts: each must end in an error line or a bounded
// run, never a crash. The fuzz seeds and what the fuzzers taught us live
// here so that every build checks them, with or without clang.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "script/parser.h"
#include "script/runtime.h"

using namespace zelk;

namespace {

// Joins times copies of piece; reserve avoids repeated growth for the 100000-copy inputs.
std::string repeatText(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Compiles and, when good, fires every event once without hooks.
std::string compileAndRun(const std::string& source) {
    // Returns "blank" for a null script, the error text for a failed compile, and "ok" after a
    // run.
    auto s = compileScript(source);
    if (!s) return "blank";
    if (!s->error.empty()) return s->error;
    std::vector<std::shared_ptr<Script>> list{s};
    for (const char* e : {"start", "jump", "gem", "hurt", "stomp", "bosshit", "finish", "every"}) {
        fireEvent(list, e, ScriptHooks{});
        // Each firing must stop within the step budget, with one step of overshoot allowed.
        EXPECT_LE(s->steps, kStepBudget + 1);
    }
    // One second of time, so any every handler with an interval of 1 s or less is due.
    tickEvery(*s, 1.f, ScriptHooks{});
    return "ok";
}

}  // namespace

TEST(ScriptHostile, DeepInputsAreReportedAsNesting) {
    const std::string nested = "line 2: this line is nested too deeply";
    struct Case {
        std::string source;
        std::string result;
    };
    // The first five cases nest far too deeply; the last two (150 brackets, a chain of 900
    // additions) must still compile and run.
    const Case cases[] = {
        {"on start:\n  set x " + std::string(100000, '('), nested},
        {"on start:\n  if " + repeatText("not ", 100000) + "1:\n    stop", nested},
        {"on start:\n  set x " + repeatText("random(", 5000), nested},
        {"on start:\n  set x " + repeatText("1 * ", 20000) + "1", nested},
        {"on start:\n  set x " + repeatText("a or ", 20000) + "1", nested},
        {"on start:\n  set x " + repeatText("(1+", 150) + "1" + std::string(150, ')'), "ok"},
        {"on start:\n  set x " + repeatText("1+", 900) + "1", "ok"},
    };
    // A crash in the parser would fail here rather than return a line.
    for (const auto& c : cases) EXPECT_EQ(compileAndRun(c.source), c.result);
}

TEST(ScriptHostile, OversizedAndOddBytes) {
    // kMaxSourceBytes of text plus the wrapper is over the limit.
    std::string big = "on start:\n  say \"" + std::string(kMaxSourceBytes, 'a') + "\"";
    EXPECT_EQ(compileAndRun(big), "line 2: the script is longer than 1 MB");
    // The explicit length keeps the NUL byte; inside quotes it is accepted.
    EXPECT_EQ(compileAndRun(std::string("on start:\n  say \"a\0b\"", 21)), "ok");
    // Outside quotes the NUL is rejected and shown as \x00.
    EXPECT_EQ(compileAndRun(std::string("on start:\n  set x\0 1", 20)),
              std::string("line 2: I don't understand the character '\\x00'"));
    // A UTF-8 byte order mark is not skipped; its first byte is reported.
    EXPECT_EQ(compileAndRun("\xEF\xBB\xBFon start:\n  stop"),
              "line 1: I don't understand the character '\\xef'");  // shown escaped, never raw
    // CR LF line ends and a lone CR both parse.
    EXPECT_EQ(compileAndRun("on start:\r\n  set x 1\r\r\n"), "ok");  // a stray CR is a blank
    // 5000 nines overflow to infinity, and multiplying by 0 gives NaN, but the run still ends
    // normally.
    EXPECT_EQ(compileAndRun("on start:\n  set x " + std::string(5000, '9') + " * 0"), "ok");
    // An interval of 60 nines overflows to infinity and is still accepted.
    EXPECT_EQ(compileAndRun("every " + std::string(60, '9') + ":\n  stop"), "ok");
}

TEST(ScriptHostile, RunawayLoopsStayWithinTheBudget) {
    std::string nestedRepeats = "on jump:\n";
    // Twenty nested repeats of 1000, each one space deeper, far more than any budget can pay for.
    for (int i = 0; i < 20; ++i) nestedRepeats += std::string(i + 1, ' ') + "repeat 1000:\n";
    nestedRepeats += std::string(21, ' ') + "add n 1\n";
    auto s = compileScript(nestedRepeats);
    ASSERT_TRUE(s->error.empty());
    std::vector<std::shared_ptr<Script>> list{s};
    fireEvent(list, "jump", ScriptHooks{});
    // n counts completed adds, so the budget cap and a floor of 4000 both show the loop ran and
    // then stopped.
    EXPECT_LE(s->variables["n"], static_cast<float>(kStepBudget));
    EXPECT_GT(s->variables["n"], 4000.f);
}

TEST(ScriptHostile, NumbersThatBreakArithmetic) {
    // big becomes infinite and nan is infinity minus infinity, and both feed into repeats, random,
    // % and say.
    auto s = compileScript(
        "on start:\n  set big 1\n  repeat 60:\n    set big big * 10000\n"
        "  set nan big - big\n  repeat nan:\n    add a 1\n  repeat big:\n    add b 1\n"
        "  repeat 0 - big:\n    add c 1\n  set r random(nan, big)\n  set m big % 0\n"
        "  set q big % nan\n  say \"{big} {nan}\"");
    ASSERT_TRUE(s->error.empty());
    std::vector<std::shared_ptr<Script>> list{s};
    std::string said;
    ScriptHooks hooks;
    hooks.runCommand = [&](const Stmt&, std::span<const float>, const std::string& text) {
        said = text;
    };
    fireEvent(list, "start", hooks);
    // repeat NaN runs no times.
    EXPECT_EQ(s->variables.count("a"), 0u);
    // repeat infinity runs 100 times.
    EXPECT_EQ(s->variables["b"], 100.f);
    EXPECT_EQ(s->variables.count("c"), 0u);
    // % by 0 gives 0.
    EXPECT_EQ(s->variables["m"], 0.f);
    // An infinite value is shown as inf in the said text.
    EXPECT_EQ(said.substr(0, 4), "inf ");
}

// Pseudo-random scripts stitched from the language's own words: a small,
// fixed-seed fuzz run that every build repeats.
TEST(ScriptHostile, StitchedScriptsNeverCrash) {
    const char* pieces[] = {"on ", "every ", "start", "jump", ":", "\n", "\n  ", "\n    ",
                            "set ", "add ", "say ", "\"{x}{", "}\"", "if ", "else", "repeat ",
                            "stop", "die", "spawn ", "spring", "gem", "color ", "rainbow",
                            "boost ", "random(", ",", ")", "(", "-", "not ", " and ", " or ",
                            "==", "<", "%", "/", "0", "1", "100", ".5", "x", "n", "#", " "};
    // A fixed seed so every build checks the same 3000 scripts.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The shift drops the low bits, which repeat with short periods in this kind of generator.
        return seed >> 8;
    };
    int good = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string source = "on start:\n  ";
        // Each script gets 1 to 60 pieces after its header.
        int length = 1 + static_cast<int>(next() % 60);
        for (int i = 0; i < length; ++i) source += pieces[next() % std::size(pieces)];
        std::string result = compileAndRun(source);
        // A bad script must fail with a "line " error; rfind at position 0 checks the prefix.
        if (result == "ok") ++good;
        else
            EXPECT_EQ(result.rfind("line ", 0), 0u) << source;
    }
    // At least some stitched scripts must get through to the runtime.
    EXPECT_GT(good, 0);
}

namespace {

// Grammar-led scripts: mostly valid, so the runtime gets exercised too.
struct ScriptMaker {
    // A different fixed seed from the stitched test, using the same generator.
    std::uint32_t seed = 777;
    // Returns a value in [0, n), taken from the upper bits of the state.
    std::uint32_t next(std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    }
    // Builds an expression nested at most depth levels; at each level there is a one in three
    // chance of a leaf.
    std::string expr(int depth) {
        const char* leaves[] = {"0", "1", "2.5", "100", "x", "n", "gems", "random(1, 3)", "hearts"};
        const char* ops[] = {"+", "-", "*", "/", "%", "<", ">=", "==", "!=", "and", "or"};
        if (depth <= 0 || next(3) == 0) return leaves[next(std::size(leaves))];
        switch (next(3)) {
            case 0: return "(" + expr(depth - 1) + " " + ops[next(std::size(ops))] + " " +
                           expr(depth - 1) + ")";
            case 1: return "not " + expr(depth - 1);
            default: return "(-" + expr(depth - 1) + ")";
        }
    }
    std::string block(int indent, int depth) {
        std::string out;
        int count = 1 + static_cast<int>(next(3));
        for (int i = 0; i < count; ++i) out += step(indent, depth);
        return out;
    }
    std::string step(int indent, int depth) {
        std::string pad(static_cast<std::size_t>(indent), ' ');
        // With no depth left only cases 0–9 can come up, so if and repeat (cases 10 and 11) cannot
        // nest any further.
        switch (next(depth > 0 ? 12 : 10)) {
            case 0: return pad + "set n " + expr(3) + "\n";
            case 1: return pad + "add x " + expr(3) + "\n";
            case 2: return pad + "say \"n={n} x={x}\"\n";
            case 3: return pad + "heal " + expr(2) + "\n";
            case 4: return pad + "hurt " + expr(2) + "\n";
            case 5: return pad + "boost " + expr(2) + " (" + expr(2) + ")\n";
            case 6: return pad + "spawn spring " + expr(2) + "\n";
            case 7: return pad + "color " + expr(1) + " (" + expr(1) + ") (" + expr(1) + ")\n";
            case 8: return pad + (next(5) == 0 ? "stop\n" : "sound gem\n");
            case 9: return pad + "set gems " + expr(2) + "\n";
            case 10: {
                std::string s = pad + "if " + expr(3) + ":\n" + block(indent + 2, depth - 1);
                if (next(2)) s += pad + "else:\n" + block(indent + 2, depth - 1);
                return s;
            }
            // The repeat count is itself an expression and may be negative, NaN or huge.
            default: return pad + "repeat " + expr(2) + ":\n" + block(indent + 2, depth - 1);
        }
    }
};

}  // namespace

TEST(ScriptHostile, GeneratedScriptsRunWithinTheirBudget) {
    ScriptMaker maker;
    // x, gems and hearts act as game names; the hooks return false for other names.
    std::map<std::string, float> game{{"x", 100.f}, {"gems", 0.f}, {"hearts", 3.f}};
    ScriptHooks hooks;
    hooks.getVariable = [&](const std::string& name, float& v) {
        auto it = game.find(name);
        if (it == game.end()) return false;
        v = it->second;
        return true;
    };
    hooks.setVariable = [&](const std::string& name, float v) {
        auto it = game.find(name);
        if (it == game.end()) return false;
        it->second = v;
        return true;
    };
    long commands = 0;
    // No generated command has more than three arguments, colour being the largest.
    hooks.runCommand = [&](const Stmt&, std::span<const float> args, const std::string&) {
        EXPECT_LE(args.size(), 3u);
        ++commands;
    };
    int good = 0;
    for (int i = 0; i < 300; ++i) {
        // Each script has a jump handler four levels deep and a half-second every handler three
        // levels deep.
        std::string source = "on jump:\n" + maker.block(2, 4) + "every 0.5:\n" + maker.block(2, 3);
        auto s = compileScript(source);
        ASSERT_TRUE(s);
        if (!s->error.empty()) continue;
        ++good;
        // The same script twice in the list, so one firing runs its handler twice.
        std::vector<std::shared_ptr<Script>> list{s, s};
        fireEvent(list, "jump", hooks);
        EXPECT_LE(s->steps, kStepBudget + 1);
        // 0.6 s passes the 0.5 s interval, so the every handler is due.
        tickEvery(*s, 0.6f, hooks);
        EXPECT_LE(s->steps, kStepBudget + 1);
    }
    // The generator only makes valid scripts, so all 300 must compile.
    EXPECT_EQ(good, 300);
    EXPECT_GT(commands, 0);
}

TEST(ScriptHostile, LongExpressionsInLoopsRunOutOfWork) {
    std::string sum = "1";
    for (int i = 1; i < 500; ++i) sum += "+1";
    // 10000 adds of a 500-term sum, far beyond the work budget.
    auto s = compileScript("on jump:\n  repeat 100:\n    repeat 100:\n      add n " + sum +
                           "\n  add after 1");
    ASSERT_TRUE(s->error.empty());
    std::vector<std::shared_ptr<Script>> list{s};
    fireEvent(list, "jump", ScriptHooks{});
    float n = s->variables["n"];
    EXPECT_GT(n, 0.f);
    // Each finished add counts 500; all 10000 would give 5,000,000.
    EXPECT_LT(n, 5000.f * 500.f);
    EXPECT_EQ(std::fmod(n, 500.f), 0.f);  // the add that was cut short did not count
    // Once the budget runs out the handler stops, so the step after the loops never runs.
    EXPECT_EQ(s->variables.count("after"), 0u);
    // Work may overshoot the budget by at most 1000.
    EXPECT_LE(s->work, kWorkBudget + 1000);
}

TEST(ScriptHostile, ThousandsOfHandlersShareOneBudgetPerFiring) {
    std::string sum = "1";
    // Each heavy add is a 50-term sum, making a run of 10000 such adds.
    for (int i = 1; i < 50; ++i) sum += "+1";
    std::string heavy = "on jump:\n  add runs 1\n  repeat 100:\n    repeat 100:\n      add n " +
                        sum + "\n";
    std::string light = "on jump:\n  add light 1\n";
    std::string source;
    // Ten heavy handlers for one event in one script.
    for (int i = 0; i < 10; ++i) source += heavy;
    auto s = compileScript(source);
    ASSERT_TRUE(s->error.empty());
    std::vector<std::shared_ptr<Script>> list{s};
    fireEvent(list, "jump", ScriptHooks{});
    EXPECT_EQ(s->variables["runs"], 5.f);  // about 202,000 each; the sixth would pass 1,000,000
    fireEvent(list, "jump", ScriptHooks{});
    EXPECT_EQ(s->variables["runs"], 10.f);  // the same five again: each firing starts afresh

    std::string many;
    // 3000 handlers that each do a single add.
    for (int i = 0; i < 3000; ++i) many += light;
    auto cheap = compileScript(many);
    std::vector<std::shared_ptr<Script>> cheapList{cheap};
    fireEvent(cheapList, "jump", ScriptHooks{});
    EXPECT_EQ(cheap->variables["light"], 3000.f);  // cheap handlers all still run
}

TEST(ScriptHostile, HugeSayTextsAreFilledInFromTheirStartOnly) {
    // The first text is longer than the say limit before its brace; the second fits with room for
    // its value.
    auto s = compileScript("on start:\n  say \"" + std::string(5000, 'a') + "{gems}\"\n  say \"" +
                           std::string(4000, 'b') + "{n}\"");
    std::vector<std::shared_ptr<Script>> list{s};
    std::vector<std::string> said;
    ScriptHooks hooks;
    hooks.runCommand = [&](const Stmt&, std::span<const float>, const std::string& text) {
        said.push_back(text);
    };
    fireEvent(list, "start", hooks);
    ASSERT_EQ(said.size(), 2u);
    // The text is cut at kMaxSayTextBytes before {gems} is reached, so the value is never filled
    // in.
    EXPECT_EQ(said[0], std::string(kMaxSayTextBytes, 'a'));
    // n is unset and is filled in as 0.
    EXPECT_EQ(said[1], std::string(4000, 'b') + "0");
}

TEST(ScriptHostile, TheSayLimitIsOnTheFilledInTextSoALongNameIsStillOneName) {
    // A 5000-character name between braces is filled in as one value.
    auto s = compileScript("on start:\n  say \"[{" + std::string(5000, 'v') + "}]\"");
    ASSERT_EQ(s->error, "");
    std::vector<std::shared_ptr<Script>> list{s};
    std::string said;
    ScriptHooks hooks;
    hooks.runCommand = [&](const Stmt&, std::span<const float>, const std::string& text) { said = text; };
    fireEvent(list, "start", hooks);
    // The unknown name reads as 0, giving "[0]".
    EXPECT_EQ(said, "[0]");
}

TEST(ScriptHostile, ErrorMessagesShowOddBytesEscaped) {
    // An ANSI colour escape and a two-byte UTF-8 letter on a line the parser rejects.
    auto s = compileScript("on jump:\n  \x1b[31mboom\xc3\xa9\n");
    ASSERT_NE(s->error, "");
    EXPECT_NE(s->error.find("\\x1b"), std::string::npos) << s->error;
    // Every byte of the error must be printable ASCII.
    for (unsigned char c : s->error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << s->error;
}

// Eight heavy "every 0:" handlers: together they get one frame's budget;
// the ones it cannot pay for wait, still due, for the next frame.
TEST(ScriptHostile, AllHandlersOfAFrameShareItsBudget) {
    // Each handler says 3000 characters of {x} fills 10000 times, far more work than one frame can
    // pay for.
    std::string source;
    for (int h = 0; h < 8; ++h)
        source += "every 0:\n  add runs" + std::to_string(h) + " 1\n  repeat 100:\n    repeat 100:\n      say \"" +
                  repeatText("{x}", 1000) + "\"\n";
    auto s = compileScript(source);
    ASSERT_EQ(s->error, "");
    // The frame budget is shared through a pointer, and the handlers count it down as they work.
    long frame = kFrameWorkBudget;
    ScriptHooks hooks;
    hooks.frameWork = &frame;
    hooks.runCommand = [](const Stmt&, std::span<const float>, const std::string&) {};
    tickEvery(*s, 0.1f, hooks);  // every handler due (0.1 s is the shortest interval)
    EXPECT_LE(frame, 0);
    // The overspend is limited to one handler's work and step budgets.
    EXPECT_GE(frame, -(kWorkBudget + kStepBudget));
    int ran = 0;
    for (int h = 0; h < 8; ++h) ran += s->variables["runs" + std::to_string(h)] > 0.f;
    EXPECT_GT(ran, 0);
    // Some handlers ran but not all; the rest stay due for the next frame.
    EXPECT_LT(ran, 8);
    // Each frame starts with a full budget.
    for (int f = 0; f < 8; ++f) {
        frame = kFrameWorkBudget;
        tickEvery(*s, 0.1f, hooks);
    }
    // After eight more frames every handler has had at least one run.
    for (int h = 0; h < 8; ++h) EXPECT_GT(s->variables["runs" + std::to_string(h)], 0.f) << h;
}
