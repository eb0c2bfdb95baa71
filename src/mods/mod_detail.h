#pragma once
#include <string>

#include "mods/mod_record.h"

// The line under a mod's name on the mods screen: its description and a
// mark for each extra, or "Code problem, ..." when its script has an error,
// cut to fit the row (70 characters, 54 beside a Play button).
struct ModDetail {
    std::string text;
    bool codeProblem = false;
};
ModDetail modDetailLine(const ModRecord& mod);
