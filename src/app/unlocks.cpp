/*
 * Connects the achievement store to the game state. An unlock that changes something saves the
 * file, shows the achievement's name on the status panel and plays the notice effect.
 */
#include "app/unlocks.h"

#include "achievements/achievements.h"
#include "app/game_state.h"
#include "app/sound.h"
#include "app/status.h"

void loadAchievements(GameState& gs) { gs.achievements = loadAchievementsFile(); }

void saveAchievements(const GameState& gs) { saveAchievementsFile(gs.achievements); }

void unlockAchievement(GameState& gs, int index) {
    if (!unlock(gs.achievements, index)) return;
    saveAchievements(gs);
    showStatus(gs, "Achievement unlocked!", achievementTable()[size_t(index)].name);
    playEffect(gs, "notice");
}
