#pragma once

struct GameState;

// The achievements of the running game: read at start-up, written whenever
// they change, and announced on the status line with the notice sound when
// one is unlocked.
void loadAchievements(GameState& gs);
void saveAchievements(const GameState& gs);
void unlockAchievement(GameState& gs, int index);
