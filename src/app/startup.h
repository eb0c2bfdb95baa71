#pragma once

struct GameState;

// Builds and reads everything the game needs before its loop, without a
// window: player name, achievements, zone table, courses, songs, effects,
// mods, and the round behind the title screen. Tests use it too.
void buildGameData(GameState& gs, bool withAudioDevice);
