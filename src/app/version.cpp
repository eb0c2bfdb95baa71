#include "app/version.h"

// The build defines ZELK_VERSION for this file alone, so a new version
// rebuilds one file.
#ifndef ZELK_VERSION
#define ZELK_VERSION "0.0.0"
#endif

std::string gameVersion() { return ZELK_VERSION; }

std::string titleVersion() {
    const std::string version = gameVersion();
    const size_t second = version.find('.', version.find('.') + 1);
    std::string shown = "v";  // (a literal + a string is falsely flagged by GCC 12)
    shown += version.substr(0, second);
    return shown;
}
