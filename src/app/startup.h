#pragma once

struct GameState;
class StartupClock;

// Builds and reads everything the game needs before its loop, without a
// window: player name, achievements, zone table, courses, effects, the
// title's song, mods, and the round behind the title screen. Tests use it
// too. With a clock, each part's time is recorded as a step of it.
void buildGameData(GameState& gs, bool withAudioDevice, StartupClock* clock = nullptr);
