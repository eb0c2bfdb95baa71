/*
 * Turns script source into lines of tokens. splitLines cuts the source at line feeds, measures
 * each line's indent and passes the line to tokenizeLine. tokenizeLine reads numbers, lower-cased
 * words, quoted texts and symbols until a # begins a comment. Every failure goes through setError,
 * which stores only the first message on the Script, with unprintable bytes escaped, and returns
 * false so each stage can stop at once.
 */
#include "script/lexer.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zelk {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The value of a run of digits and points: its longest leading part that
// reads as a decimal number ("1.2.3" is 1.2, "123." is 123).
float readNumber(std::string_view run) {
    float value = 0.f;
    auto result = std::from_chars(run.data(), run.data() + run.size(), value,
                                  std::chars_format::fixed);
    // from_chars in fixed format stops at a second point and takes no exponent, so only the digit
    // count can overflow here.
    if (result.ec == std::errc::result_out_of_range) {
        // Too many digits for a float: huge whole parts are infinite,
        // fractions with too many leading zeros are 0.
        std::string_view whole = run.substr(0, run.find('.'));
        // The whole part is big when it holds any digit other than 0. A run of 60 nines becomes
        // infinity, while "0.000…1" with too many zeros becomes 0.
        bool big = whole.find_first_not_of('0') != std::string_view::npos;
        value = big ? std::numeric_limits<float>::infinity() : 0.f;
    }
    return value;
}

std::size_t scanNumber(std::string_view text, std::size_t i, std::vector<Token>& out) {
    std::size_t end = i;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) ++end;
    Token t;
    t.kind = TokenKind::Number;
    t.text.assign(text.substr(i, end - i));
    t.number = readNumber(t.text);
    out.push_back(std::move(t));
    return end;
}

std::size_t scanWord(std::string_view text, std::size_t i, std::vector<Token>& out) {
    std::size_t end = i;
    while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]))) ++end;
    Token t;
    t.kind = TokenKind::Word;
    t.text.assign(text.substr(i, end - i));
    // Words are lower-cased, so "Say", "SAY" and "say" are the same word for the parser and for
    // variable names.
    for (char& c : t.text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out.push_back(std::move(t));
    return end;
}

void pushSymbol(std::string_view symbol, std::vector<Token>& out) {
    Token t;
    t.kind = TokenKind::Symbol;
    t.text.assign(symbol);
    out.push_back(std::move(t));
}

bool isTwoCharSymbol(std::string_view s) {
    return s == "<=" || s == ">=" || s == "==" || s == "!=";
}

bool isOneCharSymbol(char c) {
    return std::string_view("+-*/%()<>,:=").find(c) != std::string_view::npos;
}

}  // namespace

namespace {

// Messages quote the script's own words; a control or non-ASCII byte is
// shown as \xHH, so a message never carries raw terminal codes or broken
// text to the mods screen or a console.
std::string escapedForMessage(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

bool setError(Script& script, int line, const std::string& message) {
    // Only the first error is kept, and later calls leave it untouched.
    if (script.error.empty()) script.error = "line " + std::to_string(line) + ": " + escapedForMessage(message);
    return false;
}

bool tokenizeLine(Script& script, std::string_view text, int line, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // A # outside quotes ends the line; inside quotes it is skipped along with the rest of the
        // text.
        if (c == '#') break;
        if (isBlank(c)) {
            ++i;
        } else if (isDigit(c) || (c == '.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
            i = scanNumber(text, i, out);
        } else if (isLetter(c)) {
            i = scanWord(text, i, out);
        } else if (c == '"') {
            // A quoted text ends at the next quote on the same line, so it can hold no quote of
            // its own, and nothing inside it is escaped.
            std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos)
                return setError(script, line, "a text in quotes is missing its closing \"");
            Token t;
            t.kind = TokenKind::Text;
            t.text.assign(text.substr(i + 1, close - i - 1));
            out.push_back(std::move(t));
            i = close + 1;
        } else if (isTwoCharSymbol(text.substr(i, 2))) {
            pushSymbol(text.substr(i, 2), out);
            i += 2;
        } else if (isOneCharSymbol(c)) {
            pushSymbol(text.substr(i, 1), out);
            ++i;
        } else {
            return setError(script, line,
                            std::string("I don't understand the character '") + c + "'");
        }
    }
    return true;
}

namespace {

int lineOfByte(std::string_view source, std::size_t offset) {
    offset = std::min(offset, source.size());
    // The line number of a byte is 1 plus the count of line feeds before it.
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + offset, '\n'));
}

int countIndent(std::string_view text) {
    // Spaces and tabs each count as one column; a line that is all blank has an indent equal to
    // its length.
    std::size_t n = text.find_first_not_of(" \t");
    return static_cast<int>(n == std::string_view::npos ? text.size() : n);
}

}  // namespace

bool splitLines(Script& script, std::string_view source, std::vector<ScriptLine>& out) {
    // Oversized source is refused before any tokenising. The error names the line that holds the
    // byte at the limit.
    if (source.size() > kMaxSourceBytes)
        return setError(script, lineOfByte(source, kMaxSourceBytes),
                        "the script is longer than 1 MB");
    int number = 0;
    std::size_t start = 0;
    // The loop runs while start equals the size, so empty source, or source ending in a line feed,
    // still yields one final empty line, which is counted and then dropped.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        std::string_view text = source.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        ++number;
        ScriptLine sl;
        sl.line = number;
        sl.indent = countIndent(text);
        if (!tokenizeLine(script, text, number, sl.tokens)) return false;
        // A line without tokens is dropped, but the counter has already moved on, so later errors
        // keep their real line numbers.
        if (!sl.tokens.empty()) out.push_back(std::move(sl));
        // Without this break, a source ending in a line feed would loop forever, since start would
        // go past the size only after the final empty line is handled.
        if (end == source.size()) break;
        start = end + 1;
    }
    return true;
}

}  // namespace zelk
