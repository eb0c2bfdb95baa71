// Expression parsing: or, and, one comparison, sums, products, prefixes and
// primaries, with bounded nesting so a hostile line cannot exhaust the stack.
#include <algorithm>
#include <string>

#include "script/lexer.h"
#include "script/parser.h"

namespace zelk {

namespace {

// One message serves both limits: the height of the tree that makeNode builds and the depth of
// recursive calls that NestingGuard counts.
const char* kNestedTooDeeply = "this line is nested too deeply";

struct BinaryOpName {
    const char* text;
    Op op;
};

constexpr BinaryOpName kComparisons[] = {
    {"<=", Op::LessEqual}, {">=", Op::GreaterEqual}, {"==", Op::Equal},
    {"!=", Op::NotEqual},  {"<", Op::Less},          {">", Op::Greater},
};
constexpr BinaryOpName kSums[] = {{"+", Op::Add}, {"-", Op::Subtract}};
constexpr BinaryOpName kProducts[] = {
    {"*", Op::Multiply}, {"/", Op::Divide}, {"%", Op::Remainder}};

// Returns the entry whose text equals the next token's whole text, without consuming it. Callers
// move cursorIndex past the operator themselves.
template <std::size_t N>
const BinaryOpName* matchOp(const Script& script, const BinaryOpName (&ops)[N]) {
    for (const auto& o : ops)
        if (nextIs(script, o.text)) return &o;
    return nullptr;
}

int lineOf(const Script& script) { return script.cursorLine; }

// Records the error at the cursor's current line and returns null, so any expression parser can
// end with `return fail(...)`.
ExprPtr fail(Script& script, const std::string& message) {
    setError(script, lineOf(script), message);
    return nullptr;
}

// Builds an operator node; null (with the nesting error) when the tree
// would grow taller than any script needs.
ExprPtr makeNode(Script& script, ExprKind kind, const std::string& text, Op op, ExprPtr left,
                 ExprPtr right) {
    // A node is one taller than its taller child, and a missing child counts as 0. In a + b + c,
    // the outer + sits one level above the inner one, so long flat chains also reach
    // kMaxExprHeight.
    int height = 1 + std::max(left ? left->height : 0, right ? right->height : 0);
    if (height > kMaxExprHeight) return fail(script, kNestedTooDeeply);
    auto e = std::make_shared<Expr>();
    e->kind = kind;
    e->text = text;
    e->op = op;
    e->height = height;
    e->left = std::move(left);
    e->right = std::move(right);
    return e;
}

// Counts one level of nesting for the lifetime of a recursive call.
struct NestingGuard {
    Script& script;
    bool ok;
    // cursorDepth is raised even when the limit is passed, so the destructor's decrement always
    // balances it. The error is recorded here, and callers only check ok and return null.
    explicit NestingGuard(Script& s) : script(s), ok(++s.cursorDepth <= kMaxNesting) {
        if (!ok) setError(s, s.cursorLine, kNestedTooDeeply);
    }
    ~NestingGuard() { --script.cursorDepth; }
};

// Folds a chain into a left-leaning tree. For 8 - 3 - 2 the first pass builds (8 - 3) and the
// second ((8 - 3) - 2), which evaluates to 3, not 7.
template <std::size_t N>
ExprPtr parseLeftAssociative(Script& script, ExprPtr (*operand)(Script&),
                             const BinaryOpName (&ops)[N]) {
    ExprPtr left = operand(script);
    while (left) {
        const BinaryOpName* o = matchOp(script, ops);
        if (!o) break;
        ++script.cursorIndex;
        ExprPtr right = operand(script);
        // The right operand has already recorded its error, so the partial tree is dropped.
        if (!right) return nullptr;
        // When makeNode returns null for height, left becomes null, the loop ends and null is
        // returned.
        left = makeNode(script, ExprKind::Binary, o->text, o->op, left, right);
    }
    return left;
}

// A one-entry table lets "or" and "and" share the same left folding, since nextIs matches words as
// well as symbols.
ExprPtr parseWordChain(Script& script, ExprPtr (*operand)(Script&), const char* word, Op op) {
    const BinaryOpName ops[] = {{word, op}};
    return parseLeftAssociative(script, operand, ops);
}

// Entered with "random" already consumed. It expects ( low , high ), where each bound is a full
// or-expression, so random(1 + 2, x * 3) is accepted.
ExprPtr parseRandom(Script& script) {
    const char* message = "random needs two numbers, like random(1, 10)";
    NestingGuard guard(script);
    if (!guard.ok) return nullptr;
    if (!nextIs(script, "(")) return fail(script, message);
    ++script.cursorIndex;
    if (cursorAtEnd(script)) return fail(script, message);
    ExprPtr low = parseOr(script);
    if (!low) return fail(script, message);
    if (!nextIs(script, ",")) return fail(script, message);
    ++script.cursorIndex;
    if (cursorAtEnd(script)) return fail(script, message);
    ExprPtr high = parseOr(script);
    if (!high) return fail(script, message);
    if (!nextIs(script, ")")) return fail(script, message);
    ++script.cursorIndex;
    // The bounds become the left and right children, so the node's height covers both.
    return makeNode(script, ExprKind::Random, "random", Op::None, low, high);
}

// Entered with the ( already consumed. It returns the inner tree itself, so brackets add recursion
// depth, which the guard counts, but no node and no height.
ExprPtr parseBracket(Script& script) {
    NestingGuard guard(script);
    if (!guard.ok) return nullptr;
    ExprPtr inner = parseOr(script);
    if (!inner) return nullptr;
    if (!nextIs(script, ")")) return fail(script, "a ( is missing its )");
    ++script.cursorIndex;
    return inner;
}

}  // namespace

const Token* peekToken(const Script& script) {
    // Null when no token list is set or the index has passed its end. cursorAtEnd and nextIs both
    // rely on this.
    if (!script.cursorTokens || script.cursorIndex >= script.cursorTokens->size()) return nullptr;
    return &(*script.cursorTokens)[script.cursorIndex];
}

bool cursorAtEnd(const Script& script) { return peekToken(script) == nullptr; }

bool nextIs(const Script& script, std::string_view text) {
    const Token* t = peekToken(script);
    // Number and Text tokens never match, even when their text is equal.
    return t && (t->kind == TokenKind::Word || t->kind == TokenKind::Symbol) && t->text == text;
}

ExprPtr parseOr(Script& script) { return parseWordChain(script, &parseAnd, "or", Op::Or); }

ExprPtr parseAnd(Script& script) {
    return parseWordChain(script, &parseComparison, "and", Op::And);
}

// Only one comparison is taken. In 1 < 2 < 3 the second < is left unconsumed for the caller.
ExprPtr parseComparison(Script& script) {
    ExprPtr left = parseSum(script);
    if (!left) return nullptr;
    const BinaryOpName* o = matchOp(script, kComparisons);
    if (!o) return left;
    ++script.cursorIndex;
    ExprPtr right = parseSum(script);
    if (!right) return nullptr;
    return makeNode(script, ExprKind::Binary, o->text, o->op, left, right);
}

ExprPtr parseSum(Script& script) { return parseLeftAssociative(script, &parseProduct, kSums); }

ExprPtr parseProduct(Script& script) {
    return parseLeftAssociative(script, &parseUnary, kProducts);
}

// Prefixes recurse through parseUnary, so "- - x" and "not - x" stack. Each level is counted by
// the guard and builds a Unary node with only a left child.
ExprPtr parseUnary(Script& script) {
    bool negate = nextIs(script, "-");
    if (!negate && !nextIs(script, "not")) return parsePrimary(script);
    ++script.cursorIndex;
    NestingGuard guard(script);
    if (!guard.ok) return nullptr;
    ExprPtr operand = parseUnary(script);
    if (!operand) return nullptr;
    return makeNode(script, ExprKind::Unary, negate ? "-" : "not", negate ? Op::Negate : Op::Not,
                    operand, nullptr);
}

ExprPtr parsePrimary(Script& script) {
    const Token* t = peekToken(script);
    if (!t) return fail(script, "a number or name is missing here");
    // The token is consumed before its kind is checked, so random and ( continue with the cursor
    // already past them.
    ++script.cursorIndex;
    if (t->kind == TokenKind::Number) {
        auto e = std::make_shared<Expr>();
        e->kind = ExprKind::Number;
        e->number = t->number;
        return e;
    }
    // Checked before the general word case, so "random" can never be read as a variable name.
    if (t->kind == TokenKind::Word && t->text == "random") return parseRandom(script);
    if (t->kind == TokenKind::Word) {
        auto e = std::make_shared<Expr>();
        e->kind = ExprKind::Name;
        e->text = t->text;
        return e;
    }
    if (t->kind == TokenKind::Symbol && t->text == "(") return parseBracket(script);
    return fail(script, "I expected a number or a name, not \"" + t->text + "\"");
}

}  // namespace zelk
