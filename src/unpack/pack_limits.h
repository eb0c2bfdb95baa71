#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What unpacking a mod pack may cost before the pack is refused. The game
// hands these to the unpacking worker (zelkland-unpack), which holds to
// them, and the kernel holds the worker to them as well.
struct PackLimits {
    std::uint64_t maxBytes = 256ull << 20;  // bytes really written, not what the pack claims
    std::size_t maxEntries = 10000;
    std::size_t maxPathLength = 1024;  // bytes of one entry's path
    double maxSeconds = 20.0;
};

// The unpacking worker's command line after the program's name:
// TARGET MAX_BYTES MAX_ENTRIES MAX_PATH_LENGTH MAX_SECONDS, with the pack
// on its standard input.
inline std::vector<std::string> unpackArguments(const std::string& target, const PackLimits& limits) {
    return {target, std::to_string(limits.maxBytes), std::to_string(limits.maxEntries),
            std::to_string(limits.maxPathLength), std::to_string(limits.maxSeconds)};
}
