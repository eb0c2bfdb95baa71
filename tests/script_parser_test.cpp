/*
 * Checks parseProgram, which turns source text into event handlers with nested statement bodies
 * and expression trees, and compileScript, which wraps it. parseError returns "ok" or the error
 * text, and it also checks that success and an empty error always agree. show prints an expression
 * tree in prefix form, and parseStep places one step under "on start:" and returns that statement,
 * so step and expression tests need no handler scaffolding. The tables pin exact messages for
 * header, indentation, else placement and step argument mistakes, along with operator precedence,
 * nesting limits and how stored statements look.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/parser.h"

using namespace zelk;

namespace {

std::string parseError(const std::string& source) {
    Script s;
    bool ok = parseProgram(s, source);
    // Enforces the invariant that parseProgram returns true exactly when it left no error.
    EXPECT_EQ(ok, s.error.empty()) << source;
    return ok ? "ok" : s.error;
}

// Prefix form of a tree: "(+ 1 (* 2 x))", "(random 1 10)".
std::string show(const Expr* e) {
    // A missing child prints "null", so a malformed tree shows in the string instead of crashing.
    if (!e) return "null";
    char buffer[32];
    switch (e->kind) {
        case ExprKind::Number:
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(e->number));
            return buffer;
        case ExprKind::Name: return e->text;
        // Unary nodes use only left; Binary and Random both use left and right, and Random's text
        // is the word random.
        case ExprKind::Unary: return "(" + e->text + " " + show(e->left.get()) + ")";
        case ExprKind::Binary:
        case ExprKind::Random:
            return "(" + e->text + " " + show(e->left.get()) + " " + show(e->right.get()) + ")";
    }
    // Reached only for a kind the switch does not list.
    return "?";
}

// Parses "on start:\n  <step>" and returns the one statement.
Stmt parseStep(const std::string& step) {
    Script s;
    // The step is indented two spaces so it becomes the handler's body, and a parse failure
    // reports the step with its error.
    EXPECT_TRUE(parseProgram(s, "on start:\n  " + step)) << step << ": " << s.error;
    // Returns a default Stmt when nothing parsed, so the caller can still read fields without
    // indexing an empty body.
    if (s.handlers.empty() || s.handlers[0].body.empty()) return {};
    return s.handlers[0].body[0];
}

std::string showArgs(const Stmt& st) {
    std::string out;
    // Arguments are joined with single spaces, e.g. "300 (- 200)".
    for (const auto& a : st.args) out += (out.empty() ? "" : " ") + show(a.get());
    return out;
}

}  // namespace

struct ParseCase {
    const char* source;
    const char* result;
};

TEST(ScriptParser, HeadersAndBlocks) {
    // The cases show that body lines may sit at the header's own indent, that event names are
    // folded before lookup ("Dance" becomes "dance"), that every line of a block shares one
    // indent, and that else must sit at its if's indent with no condition. In the nested-if case,
    // else attaches to the outer if at its indent.
    const ParseCase cases[] = {
        {"# only remarks\n\n# here", "ok"},
        {"on start:\nsay \"same indent\"\nset x 1\non jump:\nstop", "ok"},
        {"on every:\n  stop", "ok"},
        {"say \"hi\"", "line 1: expected \"on <event>:\" or \"every <seconds>:\""},
        {"on start\n  stop", "line 1: expected \"on <event>:\" or \"every <seconds>:\""},
        {"every jump:\n  stop", "line 1: expected \"on <event>:\" or \"every <seconds>:\""},
        {"on 5:\n  stop", "line 1: expected \"on <event>:\" or \"every <seconds>:\""},
        {"on \"start\":\n  stop", "line 1: expected \"on <event>:\" or \"every <seconds>:\""},
        {"on Dance:\n  stop", "line 1: there's no event called \"dance\""},
        {"on start:", "line 1: this event needs some steps under it"},
        {"on start:\non jump:\n  stop", "line 1: this event needs some steps under it"},
        {"on start:\n    stop\n  stop", "line 3: expected \"on <event>:\" or \"every <seconds>:\""},
        {"  on start:\n  stop\n stop", "line 3: this line is indented less than the step above it"},
        {"on start:\n  stop\n    stop", "line 3: this line is indented more than the one above it"},
        {"on start:\n  5", "line 2: a step starts with a word, like set, say or spawn"},
        {"on start:\n  dance", "line 2: there's no step called \"dance\""},
        {"on start:\n  stop now", "line 2: there's something extra at the end of this line"},
        {"on start:\n  if 1:\n  stop", "line 2: this needs some steps under it (indented)"},
        {"on start:\n  repeat 2:", "line 2: this needs some steps under it (indented)"},
        {"on start:\n  if 1:\n    stop\n  else:\n  stop",
         "line 4: else needs some steps under it (indented)"},
        {"on start:\n  if 1:\n    stop\n    else:\n      stop",
         "line 4: else needs an if right above it"},
        {"on start:\n  if 1:\n    stop\n      else:\n      stop",
         "line 4: this line is indented more than the one above it"},
        {"on start:\n  if 1:\n    if 2:\n      stop\n  else:\n    stop", "ok"},
        {"on start:\n  if 1:\n    stop\n  else 2:\n    stop",
         "line 4: else needs an if right above it"},
        {"on start:\n  else:\n    stop", "line 2: else needs an if right above it"},
        {"on start:\n  if 1:\n    stop\n   stop",
         "line 4: this line is indented more than the one above it"},
    };
    for (const auto& c : cases) EXPECT_EQ(parseError(c.source), c.result) << c.source;
}

TEST(ScriptParser, StepForms) {
    // "boost 300 -200" fails because the minus is lexed as subtraction, leaving one argument, 300
    // - 200. "color 255 0" shows that color wants three numbers, and random needs a comma between
    // its arguments.
    const ParseCase cases[] = {
        {"set", "line 2: set needs a name, like \"set gravity 0.5\""},
        {"add \"x\" 1", "line 2: add needs a name, like \"add gravity 0.5\""},
        {"set x", "line 2: a number or name is missing here"},
        {"set x to", "line 2: a number or name is missing here"},
        {"say hello", "line 2: say needs a text in quotes, like say \"Hello!\""},
        {"say", "line 2: say needs a text in quotes, like say \"Hello!\""},
        {"say \"a\" 5", "line 2: there's something extra at the end of this line"},
        {"heal 1 2", "line 2: there's something extra at the end of this line"},
        {"heal :", "line 2: there's something extra at the end of this line"},
        {"hurt :", "line 2: I expected a number or a name, not \":\""},
        {"boost 300 -200", "line 2: boost needs two numbers: sideways and up/down"},
        {"boost 1", "line 2: boost needs two numbers: sideways and up/down"},
        {"boost 1 2 3", "line 2: there's something extra at the end of this line"},
        {"spawn", "line 2: spawn needs one of: gem, crawler, buzzer, spring"},
        {"spawn coin", "line 2: spawn needs one of: gem, crawler, buzzer, spring"},
        {"spawn gem 1 2 3", "line 2: there's something extra at the end of this line"},
        {"color 255 0", "line 2: a number or name is missing here"},
        {"colour", "line 2: a number or name is missing here"},
        {"sound", "line 2: sound needs a name, like \"sound gem\""},
        {"sound \"gem\"", "line 2: sound needs a name, like \"sound gem\""},
        {"if 1", "line 2: this line needs a : at the end"},
        {"if 1 2", "line 2: this line needs a : at the end"},
        {"if x < y < z:", "line 2: there's something extra at the end of this line"},
        {"if 1: stop", "line 2: there's something extra at the end of this line"},
        {"repeat:", "line 2: repeat needs a number, like \"repeat 3:\""},
        {"repeat", "line 2: repeat needs a number, like \"repeat 3:\""},
        {"repeat 3", "line 2: this line needs a : at the end"},
        {"set x random(1 10)", "line 2: random needs two numbers, like random(1, 10)"},
        {"set x random 1, 10", "line 2: random needs two numbers, like random(1, 10)"},
        {"set x random(1,", "line 2: random needs two numbers, like random(1, 10)"},
        {"set x random(1, 2", "line 2: random needs two numbers, like random(1, 10)"},
        {"set x (1 + 2", "line 2: a ( is missing its )"},
        {"set x \"five\"", "line 2: I expected a number or a name, not \"five\""},
        {"set x 1 + * 2", "line 2: I expected a number or a name, not \"*\""},
        {"set x = = 1", "line 2: I expected a number or a name, not \"=\""},
        {"die now", "line 2: there's something extra at the end of this line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseError(std::string("on start:\n  ") + c.source), c.result) << c.source;
}

TEST(ScriptParser, EveryIntervalsAreRaisedToATenth) {
    Script s;
    // Intervals below 0.1 are raised to 0.1, while "on every:" is an Every handler with event
    // "every" and interval 0, not raised.
    ASSERT_TRUE(parseProgram(s, "every 0:\n stop\nevery 0.05:\n stop\nevery 2.5:\n stop\n"
                                "on every:\n stop"));
    ASSERT_EQ(s.handlers.size(), 4u);
    EXPECT_FLOAT_EQ(s.handlers[0].interval, 0.1f);
    EXPECT_FLOAT_EQ(s.handlers[1].interval, 0.1f);
    EXPECT_FLOAT_EQ(s.handlers[2].interval, 2.5f);
    EXPECT_EQ(s.handlers[3].event, "every");
    EXPECT_FLOAT_EQ(s.handlers[3].interval, 0.f);
    for (const auto& h : s.handlers) EXPECT_EQ(h.kind, EventKind::Every);
}

TEST(ScriptParser, WordsAreFoldedAndHandlersKeepSourceOrder) {
    Script s;
    // Keywords and event names fold to lower case but say keeps its text as written, and two
    // handlers for one event stay separate, in source order.
    ASSERT_TRUE(parseProgram(s, "On JUMP:\n  Say \"Hi\"\non jump:\n  STOP"));
    ASSERT_EQ(s.handlers.size(), 2u);
    EXPECT_EQ(s.handlers[0].event, "jump");
    EXPECT_EQ(s.handlers[0].body[0].word, "say");
    EXPECT_EQ(s.handlers[0].body[0].text, "Hi");
    EXPECT_EQ(s.handlers[1].body[0].kind, StmtKind::Stop);
}

TEST(ScriptParser, FlatBodyRunsUpToTheNextHeader) {
    Script s;
    // In a flat body the if's indented line belongs to the if, so the body counts two statements,
    // and the next header ends it.
    ASSERT_TRUE(parseProgram(s, "on start:\nsay \"a\"\nif 1:\n  say \"b\"\non jump:\nstop"));
    ASSERT_EQ(s.handlers.size(), 2u);
    ASSERT_EQ(s.handlers[0].body.size(), 2u);
    EXPECT_EQ(s.handlers[0].body[1].body.size(), 1u);
    EXPECT_EQ(s.handlers[1].body.size(), 1u);
}

TEST(ScriptParser, ElseAttachesToTheIfAtItsIndent) {
    Script s;
    ASSERT_TRUE(parseProgram(
        s, "on start:\n  if 1:\n    say \"a\"\n  else:\n    say \"b\"\n    say \"c\"\n  stop"));
    const auto& body = s.handlers[0].body;
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].body.size(), 1u);
    EXPECT_EQ(body[0].elseBody.size(), 2u);
    EXPECT_EQ(body[1].kind, StmtKind::Stop);
    EXPECT_EQ(body[1].line, 7);
}

TEST(ScriptParser, StoredStepForms) {
    // Both "=" and "to" are optional separators that leave the same stored form.
    for (const char* form : {"set speed 2", "set speed = 2", "set speed to 2"}) {
        Stmt st = parseStep(form);
        EXPECT_EQ(st.kind, StmtKind::Set);
        EXPECT_EQ(st.name, "speed");
        EXPECT_EQ(showArgs(st), "2") << form;
    }
    // A negative argument needs parentheses or a left operand, which become a unary or a binary
    // node.
    EXPECT_EQ(showArgs(parseStep("boost 300 (-200)")), "300 (- 200)");
    EXPECT_EQ(showArgs(parseStep("boost 300 0-200")), "300 (- 0 200)");
    // "colour" is stored as word "color", and out-of-range colour values are not rejected at parse
    // time.
    Stmt colour = parseStep("colour 300 (-5) 128");
    EXPECT_EQ(colour.word, "color");
    EXPECT_EQ(colour.kind, StmtKind::Color);
    EXPECT_EQ(showArgs(colour), "300 (- 5) 128");
    // A named colour is stored lowercased in name.
    EXPECT_EQ(parseStep("color Rainbow").name, "rainbow");
    EXPECT_EQ(parseStep("color normal").name, "normal");
    Stmt spawn = parseStep("spawn spring 100");
    EXPECT_EQ(spawn.name, "spring");
    EXPECT_EQ(showArgs(spawn), "100");
    EXPECT_EQ(parseStep("sound Explosion").name, "explosion");
    EXPECT_TRUE(parseStep("heal").args.empty());
    EXPECT_TRUE(parseStep("hurt").args.empty());
    EXPECT_EQ(showArgs(parseStep("hurt 99")), "99");
    // The repeat count is a full expression, stored as the statement's one argument.
    EXPECT_EQ(showArgs(parseStep("repeat 2 + 1:\n    stop")), "(+ 2 1)");
}

TEST(ScriptParser, ExpressionPrecedence) {
    // The cases set the order from loosest to tightest: or, and, comparisons, + and -, then *, /
    // and %, with unary operators tighter than == and binary operators left-associative. In
    // operand position, "and" and "or" read as plain names.
    const ParseCase cases[] = {
        {"1 + 2 * 3", "(+ 1 (* 2 3))"},
        {"1 - 2 - 3", "(- (- 1 2) 3)"},
        {"8 / 4 % 3", "(% (/ 8 4) 3)"},
        {"a or b and c", "(or a (and b c))"},
        {"a and b or c", "(or (and a b) c)"},
        {"1 + 2 < 3 * 4", "(< (+ 1 2) (* 3 4))"},
        {"not a == b", "(== (not a) b)"},
        {"- - x", "(- (- x))"},
        {"not not x", "(not (not x))"},
        {"(1 + 2) * 3", "(* (+ 1 2) 3)"},
        {"random(1, 10) + 1", "(+ (random 1 10) 1)"},
        {"random(a, b * 2)", "(random a (* b 2))"},
        {"and + or", "(+ and or)"},
        {"x >= 2 and y != 3", "(and (>= x 2) (!= y 3))"},
    };
    for (const auto& c : cases) EXPECT_EQ(showArgs(parseStep(std::string("set v ") + c.source)),
                                          c.result)
        << c.source;
    Stmt st = parseStep("set v 1 + 2");
    // Besides its text, a binary node carries an Op value.
    EXPECT_EQ(st.args[0]->op, Op::Add);
}

TEST(ScriptParser, DeepNestingIsAnErrorNotACrash) {
    // Depth is reached by parentheses, repeated not, repeated unary minus, a long left-nested +
    // chain and nested random calls. Each case must give the nesting error instead of overflowing
    // the stack.
    const std::string tooDeep = "line 2: this line is nested too deeply";
    EXPECT_EQ(parseError("on start:\n  set x " + std::string(100000, '(')), tooDeep);
    std::string nots;
    for (int i = 0; i < 100000; ++i) nots += "not ";
    EXPECT_EQ(parseError("on start:\n  if " + nots + "1:\n    stop"), tooDeep);
    EXPECT_EQ(parseError("on start:\n  set x " + std::string(100000, '-') + "1"), tooDeep);
    std::string chain = "1";
    for (int i = 0; i < 5000; ++i) chain += "+1";
    EXPECT_EQ(parseError("on start:\n  set x " + chain), tooDeep);
    std::string randoms;
    for (int i = 0; i < 300; ++i) randoms += "random(1, ";
    EXPECT_EQ(parseError("on start:\n  set x " + randoms), tooDeep);
    // Modest nesting is fine.
    EXPECT_EQ(parseError("on start:\n  set x " + std::string(150, '(') + "1" +
                         std::string(150, ')')),
              "ok");
}

TEST(ScriptParser, DeeplyIndentedBlocksAreAnError) {
    std::string source = "on start:\n";
    // A thousand ifs, each one space deeper than the last, must hit the nesting limit, while a
    // hundred nested repeats pass.
    for (int i = 0; i < 1000; ++i) source += std::string(i + 1, ' ') + "if 1:\n";
    source += std::string(1001, ' ') + "stop\n";
    std::string error = parseError(source);
    EXPECT_NE(error.find("this line is nested too deeply"), std::string::npos) << error;
    std::string fine = "on start:\n";
    for (int i = 0; i < 100; ++i) fine += std::string(i + 1, ' ') + "repeat 2:\n";
    fine += std::string(101, ' ') + "stop\n";
    EXPECT_EQ(parseError(fine), "ok");
}

TEST(ScriptParser, CompileScriptSkipsBlankSources) {
    // Empty or whitespace-only source gives nullptr, while a remark-only source gives a Script
    // with no handlers, and a broken one gives a Script carrying its error.
    EXPECT_EQ(compileScript(""), nullptr);
    EXPECT_EQ(compileScript("  \n\t\r\n"), nullptr);
    auto remarks = compileScript("# just a remark");
    ASSERT_NE(remarks, nullptr);
    EXPECT_TRUE(remarks->error.empty());
    EXPECT_TRUE(remarks->handlers.empty());
    auto broken = compileScript("on start:\n  dance");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->error, "line 2: there's no step called \"dance\"");
}
