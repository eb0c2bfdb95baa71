#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "script/script.h"

// Turns the lines of a script into event handlers, statements and
// expression trees. The first error stops the parse and stays in the script.
namespace zelk {

// A fresh script parsed from the source, or null when the source holds
// nothing but white space. A script whose parse failed is returned too,
// with its error set; the runtime never runs it.
std::shared_ptr<Script> compileScript(std::string_view source);

bool parseProgram(Script& script, std::string_view source);

// Parses statements at `indent` starting at lines[index]; index is left at
// the first line not consumed. depth counts the blocks open around it.
bool parseBlock(Script& script, std::span<const ScriptLine> lines, std::size_t& index,
                int indent, std::vector<Stmt>& out, int depth = 1);

// Parses one statement whose keyword the cursor has just passed.
bool parseStep(Script& script, const Token& keyword, Stmt& stmt);

// Expression parsers over the script's cursor, lowest precedence first.
// Each returns null after recording an error.
ExprPtr parseOr(Script& script);
ExprPtr parseAnd(Script& script);
ExprPtr parseComparison(Script& script);
ExprPtr parseSum(Script& script);
ExprPtr parseProduct(Script& script);
ExprPtr parseUnary(Script& script);
ExprPtr parsePrimary(Script& script);

// Cursor helpers shared by the step and expression parsers.
const Token* peekToken(const Script& script);
bool cursorAtEnd(const Script& script);
// True when the next token is a word or symbol with exactly this text.
bool nextIs(const Script& script, std::string_view text);

}  // namespace zelk
