#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "script/script.h"

// Turns script source into lines of tokens. Every stage reports its first
// error through setError as "line N: <sentence>".
namespace zelk {

// Stores "line N: message" unless the script already holds an error.
// Always returns false, so a failing stage can report and fail in one step.
bool setError(Script& script, int line, const std::string& message);

// Splits the source at line feeds (a trailing carriage return is dropped),
// measures each line's indent and tokenises it. Lines without tokens are
// left out but still counted. False after recording an error.
bool splitLines(Script& script, std::string_view source, std::vector<ScriptLine>& out);

// Appends the tokens of one line. False after recording an error.
bool tokenizeLine(Script& script, std::string_view text, int line, std::vector<Token>& out);

}  // namespace zelk
