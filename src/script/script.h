#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The mod script language: a parsed script, its handlers, statements and
// expression trees. Lexer in lexer.h, parser in parser.h, runtime in runtime.h.
namespace zelk {

// Limits that keep a hostile or broken mod from hurting the game.
constexpr std::size_t kMaxSourceBytes = 1 << 20;  // longer sources are refused
constexpr int kMaxNesting = 200;       // brackets, prefixes and indented blocks
constexpr int kMaxExprHeight = 1000;   // height of one expression tree
constexpr int kStepBudget = 5000;      // statements started per handler run
constexpr int kRepeatCap = 100;        // passes of one repeat
// Expression nodes and {name} groups one handler run may evaluate: a few
// very long lines in a loop cannot stall play either.
constexpr long kWorkBudget = 200000;
// Statements plus work one script may spend on one event or on one frame's
// timers, over all its handlers: thousands of handlers cannot stall play.
constexpr long kScriptFiringBudget = 1000000;
// Statements plus work all scripts together may spend in one frame of play
// (every handler of every enabled mod, events and timers alike): the worst
// script costs a couple of milliseconds a frame, no more.
constexpr long kFrameWorkBudget = 1000000;
// What filling in a say text costs in work: each {name} group looks a
// variable up by its name (about as dear as 60 expression nodes), and
// every 8 bytes built count one.
constexpr long kSayGroupWork = 60;
constexpr long kSayBytesPerWork = 8;
// A filled-in say text keeps at most this many bytes (the message line
// shows 80 characters), so huge texts cost no more than short ones.
constexpr std::size_t kMaxSayTextBytes = 4096;

struct Script;

// Where a script keeps the value of one of its own variables, remembered
// by the node that names it after the first lookup. A script never removes
// a variable, so the place stays valid as long as the script lives.
struct VariableSlot {
    const Script* owner = nullptr;
    float* value = nullptr;
};

// Turns a name into the game's number for that game variable, or -1 when
// the name is not one. It must depend on the name alone: nodes remember its
// answers (see ScriptHooks in runtime.h).
using VariableResolver = int (*)(std::string_view name);

// A name's game variable, remembered by the node or statement that names
// it: the resolver that answered, and its answer.
struct GameVariableRef {
    VariableResolver resolver = nullptr;
    int id = -1;
};

enum class TokenKind : int { Number = 0, Word = 1, Text = 2, Symbol = 3 };

struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;
    float number = 0.f;
};

struct ScriptLine {
    int line = 0;
    int indent = 0;
    std::vector<Token> tokens;
};

enum class ExprKind : int { Number = 0, Name = 1, Binary = 2, Unary = 3, Random = 4 };

// The operator of a Binary or Unary node, beside its text, so that
// evaluation never compares strings.
enum class Op : int {
    None, Or, And, LessEqual, GreaterEqual, Equal, NotEqual, Less, Greater,
    Add, Subtract, Multiply, Divide, Remainder, Negate, Not
};

struct Expr;

// An expression tree flattened into instructions over a stack of values,
// in the order the tree is walked (left before right), so that running it
// reads the same variables and draws the same random numbers as walking
// the tree, only faster. Made by buildExprCode (expr_code.h).
enum class InstrKind : std::uint8_t {
    Number,      // push number
    Name,        // push the variable that node names
    Unary,       // replace the top value by op of it
    Binary,      // pop y, replace the top x by x op y
    BinaryWith,  // replace the top x by x op number (a number as right operand)
    NameWith,    // push (the variable that node names) op number
    Random,      // pop high, replace the top low by random(low, high)
};

struct Instr {
    const Expr* node = nullptr;  // the Name node of Name and NameWith
    float number = 0.f;
    InstrKind kind = InstrKind::Number;
    Op op = Op::None;
};

// Values an ExprCode may hold at once; deeper trees are only walked.
constexpr int kMaxCodeStack = kMaxExprHeight + 1;

// A copy starts unmade: the instructions point into the tree they were
// made from.
struct ExprCode {
    std::vector<Instr> instrs;
    long nodes = 0;       // nodes of the tree: the work one evaluation counts
    int depth = 0;        // most values on the stack at once
    bool built = false;   // made yet
    bool usable = false;  // shallow enough to run

    ExprCode() = default;
    ExprCode(const ExprCode&) {}
    ExprCode& operator=(const ExprCode&) { return *this = ExprCode(); }
    ExprCode(ExprCode&&) = default;
    ExprCode& operator=(ExprCode&&) = default;
};

struct Expr {
    ExprKind kind = ExprKind::Number;
    float number = 0.f;
    std::string text;
    Op op = Op::None;
    int height = 1;  // levels of this tree, counting this node
    std::shared_ptr<Expr> left, right;
    mutable VariableSlot slot;     // a Name's script variable, once found
    mutable GameVariableRef game;  // a Name's game variable, once resolved
    // The tree flattened, made by the runtime when it first evaluates this
    // node as a whole expression.
    mutable ExprCode code;
};
using ExprPtr = std::shared_ptr<Expr>;

// The step a statement performs, beside its stored word.
enum class StmtKind : int {
    Set, Add, Say, Heal, Hurt, Boost, Spawn, Color, Sound, If, Repeat, Stop, Die
};

struct Stmt {
    std::string word;
    StmtKind kind = StmtKind::Stop;
    std::string name;
    std::string text;
    std::vector<ExprPtr> args;
    std::vector<Stmt> body;
    std::vector<Stmt> elseBody;
    int line = 0;
    mutable VariableSlot slot;     // the script variable of "set"/"add", once made
    mutable GameVariableRef game;  // the game variable of "set"/"add", once resolved
};

enum class EventKind : int { Start, Jump, Gem, Hurt, Stomp, BossHit, Finish, Every, Unknown };

// "start" -> Start ... "every" -> Every; any other name -> Unknown.
EventKind eventKindFromName(const std::string& name);

struct EventHandler {
    std::string event;
    EventKind kind = EventKind::Unknown;
    float interval = 0.f;
    float timer = 0.f;
    std::vector<Stmt> body;
};

// Not copyable: expression nodes remember places inside their own
// script's variables.
struct Script {
    Script() = default;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    std::string error;  // first error, "line N: ..."; empty when good
    std::vector<EventHandler> handlers;
    std::map<std::string, float, std::less<>> variables;
    int steps = 0;
    long work = 0;  // nodes and {name} groups evaluated in the current run
    long workLimit = kWorkBudget;  // the current run's: less when the frame's budget is nearly spent
    std::size_t everyCursor = 0;   // the "every" handler a frame's budget stopped at: it goes first next
    bool stopped = false;
    // "random" without a game to ask (tools and tests): the script's own
    // sequence, the same in every run.
    std::uint32_t ownRandom = 1;

    // Parser cursor, used while parsing one line.
    const std::vector<Token>* cursorTokens = nullptr;
    std::size_t cursorIndex = 0;
    int cursorLine = 0;
    int cursorDepth = 0;  // brackets and prefixes open on this line
};

}  // namespace zelk
