/*
 * Strict command-line number parsing, where empty text, trailing characters or out-of-range values
 * fail, plus shortest round-trip float formatting.
 */
#include "tools/args.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/cast/zones.h"

bool parseIntArg(const std::string& text, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // For empty text strtol leaves end at the terminator, so emptiness must be checked on its own;
    // out is written only on success.
    if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

bool parseFloatArg(const std::string& text, float& out) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // Infinity and NaN, which strtof accepts as text such as "inf", are refused.
    if (text.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseRoundArgs(const std::vector<std::string>& args, int& world, int& zone, int& round) {
    return args.size() >= 3 && parseIntArg(args[0], 0, kWorldCount - 1, world) &&
           parseIntArg(args[1], 0, kZonesPerWorld - 1, zone) &&
           parseIntArg(args[2], 1, kRoundsPerZone, round);
}

std::string formatNumber(float value) {
    // "1.3" for the float nearest 1.3, where nine digits would print 1.29999995.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error == std::errc()) return std::string(buffer, end);
    // Fallback if to_chars fails: nine significant digits always read back to the same float.
    std::snprintf(buffer, sizeof(buffer), "%.9g", double(value));
    return buffer;
}
