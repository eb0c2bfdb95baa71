// The step forms: set, add, say, heal, hurt, boost, spawn, color, sound,
// if, repeat, stop and die.
#include <string>

#include "script/lexer.h"
#include "script/parser.h"

namespace zelk {

namespace {

// Records the error at the cursor's line and passes setError's result on as the step's result.
bool fail(Script& script, const std::string& message) {
    return setError(script, script.cursorLine, message);
}

// Consumes and returns the next token. At the end of the line it returns null without moving.
const Token* takeToken(Script& script) {
    const Token* t = peekToken(script);
    if (t) ++script.cursorIndex;
    return t;
}

// Parses expressions one after another, up to `most`, stopping at the end
// of the line and, when asked, at a ":" symbol.
bool parseArgs(Script& script, Stmt& stmt, std::size_t most, bool stopAtColon) {
    // It may stop early at the line's end without an error, so callers needing an exact count
    // check args.size() afterwards. Without stopAtColon, a ":" goes to parseOr and fails there.
    while (stmt.args.size() < most && !cursorAtEnd(script)) {
        if (stopAtColon && nextIs(script, ":")) break;
        ExprPtr e = parseOr(script);
        if (!e) return false;
        stmt.args.push_back(std::move(e));
    }
    return true;
}

bool parseSetOrAdd(Script& script, Stmt& stmt) {
    const Token* name = takeToken(script);
    if (!name || name->kind != TokenKind::Word)
        return fail(script, stmt.word + " needs a name, like \"" + stmt.word + " gravity 0.5\"");
    stmt.name = name->text;
    // An optional = or "to" is skipped. "set gravity 0.5", "set gravity = 0.5" and "set gravity to
    // 0.5" give the same statement.
    if (nextIs(script, "=") || nextIs(script, "to")) ++script.cursorIndex;
    ExprPtr value = parseOr(script);
    if (!value) return false;
    stmt.args.push_back(std::move(value));
    return true;
}

bool parseSay(Script& script, Stmt& stmt) {
    const Token* text = takeToken(script);
    if (!text || text->kind != TokenKind::Text)
        return fail(script, "say needs a text in quotes, like say \"Hello!\"");
    // Stored as written; any {name} groups are filled in only when the step runs.
    stmt.text = text->text;
    return true;
}

bool parseBoost(Script& script, Stmt& stmt) {
    if (!parseArgs(script, stmt, 2, true)) return false;
    // "boost 3" yields one argument and fails here. "boost 3 2" passes.
    if (stmt.args.size() != 2) return fail(script, "boost needs two numbers: sideways and up/down");
    return true;
}

bool parseSpawn(Script& script, Stmt& stmt) {
    const Token* kind = takeToken(script);
    // Only the token's text is compared here.
    if (!kind || (kind->text != "gem" && kind->text != "crawler" && kind->text != "buzzer" &&
                  kind->text != "spring"))
        return fail(script, "spawn needs one of: gem, crawler, buzzer, spring");
    stmt.name = kind->text;
    // Up to two optional expressions follow: "spawn gem 100 200" gives two arguments, "spawn gem"
    // gives none.
    return parseArgs(script, stmt, 2, false);
}

bool parseColor(Script& script, Stmt& stmt) {
    const Token* next = peekToken(script);
    // A named mode is stored in stmt.name and takes no arguments.
    if (next && (next->text == "rainbow" || next->text == "normal")) {
        stmt.name = next->text;
        ++script.cursorIndex;
        return true;
    }
    // Otherwise exactly three expressions are required, as in "color 1 0 0". With only two, the
    // third parseOr reports the missing number.
    for (int i = 0; i < 3; ++i) {
        ExprPtr e = parseOr(script);
        if (!e) return false;
        stmt.args.push_back(std::move(e));
    }
    return true;
}

bool parseSound(Script& script, Stmt& stmt) {
    const Token* name = takeToken(script);
    if (!name || name->kind != TokenKind::Word)
        return fail(script, "sound needs a name, like \"sound gem\"");
    stmt.name = name->text;
    return true;
}

// The ":" that ends an "if" or "repeat" line. A line that does end in ":"
// but has more before it is left to the "something extra" check.
bool parseBlockColon(Script& script) {
    if (nextIs(script, ":")) {
        ++script.cursorIndex;
        return true;
    }
    const auto& tokens = *script.cursorTokens;
    const Token& last = tokens.back();
    // For "if x > 1 y:" the condition stops before y. The last token is ":", so this succeeds
    // without consuming anything, leaving "y :" for the extra-token check.
    if (!cursorAtEnd(script) && last.kind == TokenKind::Symbol && last.text == ":") return true;
    return fail(script, "this line needs a : at the end");
}

bool parseIf(Script& script, Stmt& stmt) {
    ExprPtr condition = parseOr(script);
    if (!condition) return false;
    // The condition is always args[0], which the runtime reads through argAt(stmt, 0).
    stmt.args.push_back(std::move(condition));
    return parseBlockColon(script);
}

bool parseRepeat(Script& script, Stmt& stmt) {
    if (!parseArgs(script, stmt, 1, true)) return false;
    // "repeat:" reaches this point because parseArgs stops at the colon and leaves args empty.
    if (stmt.args.empty()) return fail(script, "repeat needs a number, like \"repeat 3:\"");
    return parseBlockColon(script);
}

struct StepForm {
    const char* word;
    StmtKind kind;
};

// "colour" maps to the same kind as "color". parseStep stores one spelling for both.
constexpr StepForm kSteps[] = {
    {"set", StmtKind::Set},     {"add", StmtKind::Add},       {"say", StmtKind::Say},
    {"heal", StmtKind::Heal},   {"hurt", StmtKind::Hurt},     {"boost", StmtKind::Boost},
    {"spawn", StmtKind::Spawn}, {"color", StmtKind::Color},   {"colour", StmtKind::Color},
    {"sound", StmtKind::Sound}, {"if", StmtKind::If},         {"repeat", StmtKind::Repeat},
    {"stop", StmtKind::Stop},   {"die", StmtKind::Die},
};

}  // namespace

bool parseStep(Script& script, const Token& keyword, Stmt& stmt) {
    const StepForm* form = nullptr;
    for (const auto& f : kSteps)
        if (keyword.text == f.word) form = &f;
    if (!form) {
        // A stray "else" gets its own message, since the lookup table does not contain it.
        if (keyword.text == "else") return fail(script, "else needs an if right above it");
        return fail(script, "there's no step called \"" + keyword.text + "\"");
    }
    stmt.kind = form->kind;
    stmt.word = form->kind == StmtKind::Color ? "color" : form->word;
    switch (form->kind) {
        case StmtKind::Set:
        case StmtKind::Add: return parseSetOrAdd(script, stmt);
        case StmtKind::Say: return parseSay(script, stmt);
        // heal stops at a ":" and hurt does not. Both take at most one argument, and none is also
        // accepted.
        case StmtKind::Heal: return parseArgs(script, stmt, 1, true);
        case StmtKind::Hurt: return parseArgs(script, stmt, 1, false);
        case StmtKind::Boost: return parseBoost(script, stmt);
        case StmtKind::Spawn: return parseSpawn(script, stmt);
        case StmtKind::Color: return parseColor(script, stmt);
        case StmtKind::Sound: return parseSound(script, stmt);
        case StmtKind::If: return parseIf(script, stmt);
        case StmtKind::Repeat: return parseRepeat(script, stmt);
        case StmtKind::Stop:
        case StmtKind::Die: return true;
    }
    // Reached only for a kind outside the listed cases.
    return true;
}

}  // namespace zelk
