// Handler headers and indented blocks.
#include "script/parser.h"

#include <algorithm>

#include "script/lexer.h"

namespace zelk {

namespace {

const char* kNestedTooDeeply = "this line is nested too deeply";

bool isWord(const Token& t, std::string_view text) {
    return t.kind == TokenKind::Word && t.text == text;
}

bool isSymbol(const Token& t, std::string_view text) {
    return t.kind == TokenKind::Symbol && t.text == text;
}

// Only the shape is checked here, to find where bodies end; parseHeader does the full check of the
// header's words.
bool isHeader(const ScriptLine& l) {
    return l.tokens.size() == 3 && (isWord(l.tokens[0], "on") || isWord(l.tokens[0], "every")) &&
           isSymbol(l.tokens[2], ":");
}

bool isElseLine(const ScriptLine& l) {
    return l.tokens.size() == 2 && isWord(l.tokens[0], "else") && isSymbol(l.tokens[1], ":");
}

// If and repeat are the only steps that must have an indented block under them.
bool needsBlock(const Stmt& s) { return s.kind == StmtKind::If || s.kind == StmtKind::Repeat; }

// Parses the nested block that must start at lines[index], indented more
// than `indent`; `message` is reported at `line` when it is missing.
bool parseNested(Script& script, std::span<const ScriptLine> lines, std::size_t& index,
                 int indent, std::vector<Stmt>& out, int depth, int line, const char* message) {
    // The block is missing when the lines run out or the next line is not deeper than the step
    // that needs it.
    if (index >= lines.size() || lines[index].indent <= indent)
        return setError(script, line, message);
    // Each nested block adds one to the depth, so recursion stops at kMaxNesting.
    if (depth + 1 > kMaxNesting) return setError(script, lines[index].line, kNestedTooDeeply);
    return parseBlock(script, lines, index, lines[index].indent, out, depth + 1);
}

bool parseOneLine(Script& script, const ScriptLine& l, Stmt& stmt) {
    // While parseStep runs, the Script's cursor points into this line's tokens, starting after
    // token 0, which is passed to parseStep as the step's word. The cursor is cleared afterwards
    // so it never points at a line parsing has left.
    script.cursorTokens = &l.tokens;
    script.cursorIndex = 1;
    script.cursorLine = l.line;
    script.cursorDepth = 0;
    stmt.line = l.line;
    bool ok = parseStep(script, l.tokens[0], stmt);
    if (ok && !cursorAtEnd(script))
        ok = setError(script, l.line, "there's something extra at the end of this line");
    script.cursorTokens = nullptr;
    return ok;
}

// Reads the header at lines[i] into the handler. False after an error.
bool parseHeader(Script& script, const ScriptLine& l, EventHandler& h) {
    const auto& t = l.tokens;
    bool shapeOk = t.size() == 3 && isSymbol(t[2], ":") &&
                   ((isWord(t[0], "on") && t[1].kind == TokenKind::Word) ||
                    (isWord(t[0], "every") && t[1].kind == TokenKind::Number));
    if (!shapeOk)
        return setError(script, l.line, "expected \"on <event>:\" or \"every <seconds>:\"");
    if (isWord(t[0], "on")) {
        h.event = t[1].text;
    } else {
        h.event = "every";
        // Intervals below 0.1 s are raised to it, so "every 0:" runs every 0.1 s.
        h.interval = std::max(t[1].number, 0.1f);
    }
    h.kind = eventKindFromName(h.event);
    if (h.kind == EventKind::Unknown)
        return setError(script, l.line, "there's no event called \"" + h.event + "\"");
    return true;
}

// Steps written at the header's own indent: they run up to the next header
// that is indented no more than this one.
bool parseFlatBody(Script& script, const std::vector<ScriptLine>& lines, std::size_t& i,
                   int headerIndent, std::vector<Stmt>& body) {
    std::size_t end = i;
    // A flat body takes every line up to the next header indented no deeper than this one; a
    // deeper header counts as an ordinary line of the body.
    while (end < lines.size() && !(isHeader(lines[end]) && lines[end].indent <= headerIndent))
        ++end;
    std::span<const ScriptLine> gathered(lines.data() + i, end - i);
    std::size_t index = 0;
    // The gathered lines are parsed at the indent of the first one. If a later line is shallower,
    // parseBlock stops there, and this is reported below.
    if (!parseBlock(script, gathered, index, gathered.front().indent, body)) return false;
    if (index < gathered.size())
        return setError(script, gathered[index].line,
                        "this line is indented less than the step above it");
    i = end;
    return true;
}

}  // namespace

EventKind eventKindFromName(const std::string& name) {
    static const std::pair<const char*, EventKind> table[] = {
        {"start", EventKind::Start}, {"jump", EventKind::Jump},     {"gem", EventKind::Gem},
        {"hurt", EventKind::Hurt},   {"stomp", EventKind::Stomp},   {"bosshit", EventKind::BossHit},
        {"finish", EventKind::Finish}, {"every", EventKind::Every},
    };
    for (const auto& [text, kind] : table)
        if (name == text) return kind;
    return EventKind::Unknown;
}

bool parseBlock(Script& script, std::span<const ScriptLine> lines, std::size_t& index,
                int indent, std::vector<Stmt>& out, int depth) {
    while (index < lines.size()) {
        const ScriptLine& l = lines[index];
        // A shallower line ends this block and hands control back to the enclosing level, which
        // goes on from index.
        if (l.indent < indent) return true;
        if (l.indent > indent)
            return setError(script, l.line, "this line is indented more than the one above it");
        // tokens[0] always exists because splitLines keeps only lines that have tokens.
        if (l.tokens[0].kind != TokenKind::Word)
            return setError(script, l.line, "a step starts with a word, like set, say or spawn");
        Stmt stmt;
        if (!parseOneLine(script, l, stmt)) return false;
        ++index;
        if (needsBlock(stmt)) {
            if (!parseNested(script, lines, index, indent, stmt.body, depth, stmt.line,
                             "this needs some steps under it (indented)"))
                return false;
            // An else is taken only at the same indent as its if and only straight after the if's
            // block; anywhere else its line is parsed as an ordinary step.
            if (stmt.kind == StmtKind::If && index < lines.size() &&
                lines[index].indent == indent && isElseLine(lines[index])) {
                int elseLine = lines[index].line;
                ++index;
                if (!parseNested(script, lines, index, indent, stmt.elseBody, depth, elseLine,
                                 "else needs some steps under it (indented)"))
                    return false;
            }
        }
        out.push_back(std::move(stmt));
    }
    return true;
}

bool parseProgram(Script& script, std::string_view source) {
    std::vector<ScriptLine> lines;
    if (!splitLines(script, source, lines)) return false;
    std::size_t i = 0;
    while (i < lines.size()) {
        const ScriptLine& header = lines[i];
        EventHandler h;
        if (!parseHeader(script, header, h)) return false;
        ++i;
        // Every handler needs at least one step before the next header or the end of the source.
        if (i >= lines.size() || isHeader(lines[i]))
            return setError(script, header.line, "this event needs some steps under it");
        // A deeper next line starts an indented body; a line at the same indent or shallower
        // starts a flat one.
        bool ok = lines[i].indent > header.indent
                      ? parseBlock(script, lines, i, lines[i].indent, h.body)
                      : parseFlatBody(script, lines, i, header.indent, h.body);
        if (!ok) return false;
        script.handlers.push_back(std::move(h));
    }
    return true;
}

std::shared_ptr<Script> compileScript(std::string_view source) {
    // Source that is empty or blank gives no script at all (nullptr).
    if (source.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) return nullptr;
    auto script = std::make_shared<Script>();
    // Any other source always gives a Script. A parse failure is left in its error field rather
    // than returned here.
    parseProgram(*script, source);
    return script;
}

}  // namespace zelk
