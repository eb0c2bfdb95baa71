/*
 * Checks the script lexer through tokenizeLine, which lexes one line, and splitLines, which lexes
 * a whole source. describe turns a token list into one compact string, so each case compares a
 * single value. lexLine runs tokenizeLine on a fresh Script and returns "error" on failure,
 * copying the Script's message out if asked. The cases cover token kinds, case folding, number
 * scanning, remarks, bad characters, overflowing numbers, line and indent counting, CRLF input,
 * first-error-wins and the source size cap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "script/lexer.h"

using namespace zelk;

namespace {

// "W:say T:hi # x N:0.5 S:<=" — kind, text and (for numbers) value.
std::string describe(const std::vector<Token>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        if (!out.empty()) out += ' ';
        switch (t.kind) {
            case TokenKind::Number: {
                char v[32];
                // %g prints the parsed value beside the raw text, so "1.2.3" shows as
                // "N:1.2.3=1.2": the text keeps the whole run but the value stops at the second
                // dot.
                std::snprintf(v, sizeof v, "%g", static_cast<double>(t.number));
                out += "N:" + t.text + "=" + v;
                break;
            }
            case TokenKind::Word: out += "W:" + t.text; break;
            case TokenKind::Text: out += "T:" + t.text; break;
            case TokenKind::Symbol: out += "S:" + t.text; break;
        }
    }
    return out;
}

std::string lexLine(const std::string& line, std::string* error = nullptr) {
    Script s;
    std::vector<Token> tokens;
    bool ok = tokenizeLine(s, line, 1, tokens);
    if (error) *error = s.error;
    // On failure the partial token list is ignored and only "error" comes back.
    return ok ? describe(tokens) : "error";
}

}  // namespace

struct LexCase {
    const char* line;
    const char* tokens;
};

TEST(ScriptLexer, TokenisesLines) {
    // Words fold to lower case, # starts a remark only outside quotes, a minus is always a
    // separate symbol, and a dot followed by a digit starts a number even right after a word.
    const LexCase cases[] = {
        {"say \"a # b\" # a remark", "W:say T:a # b"},
        {".5", "N:.5=0.5"},
        {"abc.5", "W:abc N:.5=0.5"},
        {"x<=5", "W:x S:<= N:5=5"},
        {"=<", "S:= S:<"},
        {"a>=b==c!=d", "W:a S:>= W:b S:== W:c S:!= W:d"},
        {"My_Var2", "W:my_var2"},
        {"SAY Say say", "W:say W:say W:say"},
        {"1.2.3", "N:1.2.3=1.2"},
        {"123.", "N:123.=123"},
        {"12..5", "N:12..5=12"},
        {"-5", "S:- N:5=5"},
        {"3x", "N:3=3 W:x"},
        {"+-*/%()<>,:=", "S:+ S:- S:* S:/ S:% S:( S:) S:< S:> S:, S:: S:="},
        {"say \"He said 'hi'\"", "W:say T:He said 'hi'"},
        {"say \"\"", "W:say T:"},
        {"say \"A\"\"B\"", "W:say T:A T:B"},
        {"  \t\v\f  ", ""},
        {"# only a remark", ""},
        {"a#b", "W:a"},
    };
    // Streaming the source line names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(lexLine(c.line), c.tokens) << c.line;
}

TEST(ScriptLexer, ReportsBadCharactersAndOpenQuotes) {
    // Each case must fail and produce exactly this message, which quotes the offending character.
    const LexCase cases[] = {
        {"abc.d", "line 1: I don't understand the character '.'"},
        {"a ! b", "line 1: I don't understand the character '!'"},
        {"x = 5;", "line 1: I don't understand the character ';'"},
        {"say \"hello", "line 1: a text in quotes is missing its closing \""},
        {"caf\xC3\xA9", "line 1: I don't understand the character '\\xc3'"},  // escaped, never raw
        {"{gems}", "line 1: I don't understand the character '{'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(lexLine(c.line, &error), "error") << c.line;
        EXPECT_EQ(error, c.tokens) << c.line;
    }
}

TEST(ScriptLexer, OverlongNumbersStayFinite) {
    EXPECT_EQ(lexLine(std::string(400, '9')).substr(0, 2), "N:");
    Script s;
    std::vector<Token> tokens;
    ASSERT_TRUE(tokenizeLine(s, std::string(400, '9'), 1, tokens));
    // Four hundred nines overflow float, and the line still lexes, with the value infinity.
    EXPECT_TRUE(std::isinf(tokens[0].number));
    tokens.clear();
    // A digit after four hundred zeros underflows to exactly 0 instead of failing.
    ASSERT_TRUE(tokenizeLine(s, "0." + std::string(400, '0') + "1", 1, tokens));
    EXPECT_EQ(tokens[0].number, 0.f);
}

TEST(ScriptLexer, SplitsLinesCountingBlankOnesAndIndents) {
    Script s;
    std::vector<ScriptLine> lines;
    // Six source lines, but the blank, whitespace-only and remark-only ones are dropped while
    // still counted, so the kept lines are 1, 4 and 6.
    ASSERT_TRUE(splitLines(s, "on start:\n\n   # remark\n\t say \"hi\"\n  \n  stop", lines));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[0].indent, 0);
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[1].indent, 2);  // a tab counts like a space
    EXPECT_EQ(lines[2].line, 6);
    EXPECT_EQ(lines[2].indent, 2);
}

TEST(ScriptLexer, CarriageReturnLineFeedsMatchLineFeeds) {
    const std::string lfSource = "on jump:\n  say \"a\"\n\n  set x 1\n";
    std::string crlfSource;
    // Turns each '\n' into "\r\n" so the two sources differ only in line endings.
    for (char c : lfSource) crlfSource += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Script a, b;
    std::vector<ScriptLine> la, lb;
    ASSERT_TRUE(splitLines(a, lfSource, la));
    ASSERT_TRUE(splitLines(b, crlfSource, lb));
    ASSERT_EQ(la.size(), lb.size());
    for (std::size_t i = 0; i < la.size(); ++i) {
        EXPECT_EQ(la[i].line, lb[i].line);
        EXPECT_EQ(la[i].indent, lb[i].indent);
        // Comparing describe output also checks that no '\r' leaks into the last token of a line.
        EXPECT_EQ(describe(la[i].tokens), describe(lb[i].tokens));
    }
}

TEST(ScriptLexer, ErrorCarriesTheLineNumberAndOnlyTheFirstStays) {
    Script s;
    std::vector<ScriptLine> lines;
    EXPECT_FALSE(splitLines(s, "\n\n\n\n\n\nsay \"oops\n", lines));
    EXPECT_EQ(s.error, "line 7: a text in quotes is missing its closing \"");
    // A second error returns false and leaves the first message in place.
    EXPECT_FALSE(setError(s, 9, "something else"));
    EXPECT_EQ(s.error, "line 7: a text in quotes is missing its closing \"");
}

TEST(ScriptLexer, RefusesSourcesOverOneMegabyte) {
    Script s;
    std::vector<ScriptLine> lines;
    std::string big(kMaxSourceBytes + 1, ' ');
    big[10] = '\n';
    EXPECT_FALSE(splitLines(s, big, lines));
    EXPECT_EQ(s.error, "line 2: the script is longer than 1 MB");
    Script ok;
    lines.clear();
    // Exactly kMaxSourceBytes is accepted, so the limit is inclusive.
    EXPECT_TRUE(splitLines(ok, std::string(kMaxSourceBytes, ' '), lines));
}
