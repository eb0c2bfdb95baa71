#include "platform/process_clock.h"

#if defined(__linux__)
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The start-up benchmark passes the moment it launched the program
// (ZELKLAND_LAUNCHED_AT, seconds since the epoch, as bash's EPOCHREALTIME
// gives it): finer than the system's start time, which comes in 10 ms ticks.
double msSinceLaunchGiven() {
    const char* given = std::getenv("ZELKLAND_LAUNCHED_AT");
    if (!given || !*given) return -1.0;
    char* end = nullptr;
    const double launchedSeconds = std::strtod(given, &end);
    timespec now{};
    if (*end != '\0' || !(launchedSeconds > 0.0) || clock_gettime(CLOCK_REALTIME, &now) != 0) return -1.0;
    const double ms = (double(now.tv_sec) - launchedSeconds) * 1000.0 + double(now.tv_nsec) / 1e6;
    return ms >= 0.0 ? ms : -1.0;
}

}  // namespace

double msSinceProcessStart() {
    if (double given = msSinceLaunchGiven(); given >= 0.0) return given;
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat)) return -1.0;
    // The program's name (field 2) may hold blanks and brackets: count the
    // fields from the last ')'. The start time is field 22.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return -1.0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
    const double startMs = std::strtod(field.c_str(), nullptr) * 1000.0 / double(ticksPerSecond);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - startMs;
}

#else

double msSinceProcessStart() { return -1.0; }

#endif
