#pragma once
#include <string>
#include <utility>
#include <vector>

#include <SFML/System/Clock.hpp>

struct GameState;

// The hooks bench/startup.sh measures the game with.

// Where start-up spends its time, step by step, up to the first frame on
// screen. ZELKLAND_FIRST_FRAME_LOG=FILE has it written there once the first
// frame is displayed (bench/startup.sh reads it).
class StartupClock {
public:
    // Starts timing; the time before it (loading the program) is reported as
    // the first step, "program start".
    StartupClock() = default;

    // Records the time since the previous step under `name`.
    void step(const std::string& name);
    // The first line is the milliseconds from the process's start to now,
    // then one line "NAME MS" per step, "program start" first.
    std::string report() const;

private:
    sf::Clock clock_;
    double lastMs_ = 0.0;  // clock_ at the previous step
    std::vector<std::pair<std::string, double>> steps_;
};

// Writes text to path through a temporary file, so a reader never sees half
// of it. False when it cannot.
bool writeWholeFile(const std::string& path, const std::string& text);

// ZELKLAND_PLAY_EVERY_SONG=FILE: from the first frame on, each song track in
// turn plays for one frame, started as the music selection starts a track;
// afterwards the screen's own music takes over again at the next frame and
// FILE gets the line "songs N". It shows the memory the game holds once every
// song has played (bench/startup.sh).
class SongTour {
public:
    explicit SongTour(std::string donePath = "") : donePath_(std::move(donePath)) {}
    bool running() const { return !donePath_.empty() && !done_; }
    // Called after each frame's update: plays the next song track.
    void afterUpdate(GameState& gs);

private:
    std::string donePath_;
    int next_ = 0;
    bool done_ = false;
};
