#pragma once
#include <string>

// The game's version, the one the build was given (the CMake project's
// version): the package, the metainfo and `--version` all carry it.
std::string gameVersion();  // "1.1.0"

// The version as the title shows it: "v" and the first two numbers ("v1.1").
std::string titleVersion();
