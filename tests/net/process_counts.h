#pragma once
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <filesystem>
#include <fstream>
#include <string>

// What the test process holds right now, read from /proc/self: its threads,
// its open descriptors and its memory.

inline std::size_t entriesIn(const char* folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

inline std::size_t threadCount() { return entriesIn("/proc/self/task"); }
inline std::size_t descriptorCount() { return entriesIn("/proc/self/fd"); }

// A "VmRSS" or "VmHWM" line of /proc/self/status, in KiB (-1 when missing).
inline long memoryKib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Starts the peak (VmHWM) over from the present size, so that the peak of
// what follows can be read.
inline void restartPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct ProcessHoldings {
    std::size_t threads = threadCount();
    std::size_t descriptors = descriptorCount();
};

// Waits (at most `limit`) until the process holds no more threads and
// descriptors than it did; false when it still does.
inline bool backTo(const ProcessHoldings& before, sf::Time limit) {
    sf::Clock clock;
    for (;;) {
        ProcessHoldings now;
        if (now.threads <= before.threads && now.descriptors <= before.descriptors) return true;
        if (clock.getElapsedTime() > limit) return false;
        sf::sleep(sf::milliseconds(10));
    }
}
