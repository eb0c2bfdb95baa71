/*
 * Times start-up step by step and reports it, writes files whole through a temporary copy, and
 * plays each song track for one frame so memory can be measured afterwards. StartupClock::step
 * builds its list during start-up, and report reads it afterwards. SongTour::afterUpdate runs once
 * per frame until it marks itself done.
 */
#include "app/measure_hooks.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/game_state.h"
#include "app/sound.h"
#include "platform/process_clock.h"

namespace {

double elapsedMs(const sf::Clock& clock) { return clock.getElapsedTime().asMicroseconds() / 1000.0; }

}  // namespace

void StartupClock::step(const std::string& name) {
    // Each step stores the time since the previous one; lastMs_ starts at zero, so the first step
    // counts from the clock's construction.
    const double now = elapsedMs(clock_);
    steps_.emplace_back(name, now - lastMs_);
    lastMs_ = now;
}

std::string StartupClock::report() const {
    // Both read now: what the process ran before the clock started is the
    // difference (nothing when the system cannot tell).
    const double sinceClock = elapsedMs(clock_);
    // Example: process running 120 ms and clock 80 ms give a total of 120 and a program start of
    // 40; a lower process reading leaves the total at 80 and the program start at 0.
    const double total = std::max(msSinceProcessStart(), sinceClock);
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << total << "\n";
    out << "program start " << total - sinceClock << "\n";
    for (const auto& [name, ms] : steps_) out << name << " " << ms << "\n";
    return out.str();
}

bool writeWholeFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

void SongTour::afterUpdate(GameState& gs) {
    if (!running()) return;
    // One track per call: with N tracks, calls 1 to N start tracks 0 to N-1, and call N+1 marks
    // the tour done and writes "songs N".
    if (next_ < kSongTrackCount) {
        switchMusic(gs.audio, next_++);
        return;
    }
    done_ = true;
    writeWholeFile(donePath_, "songs " + std::to_string(next_) + "\n");
}
