#pragma once
#include <array>
#include <string>

#include "achievements/achievement_ids.h"

struct GameState;

struct AchievementInfo {
    const char* name;
    const char* description;
};

const std::array<AchievementInfo, kAchievementCount>& achievementTable();

struct AchievementState {
    int unlocked = 0;  // bit i set when achievement i is unlocked
    int stomps = 0;    // lifetime badniks broken by stomping
};

int unlockedCount(const AchievementState& a);
bool isUnlocked(const AchievementState& a, int index);

// "achievements.txt": the mask and the stomp count, one blank between.
AchievementState parseAchievements(const std::string& text);
std::string formatAchievements(const AchievementState& a);

void loadAchievements(GameState& gs);
void saveAchievements(const GameState& gs);
void unlockAchievement(GameState& gs, int index);
