#pragma once
#include <array>
#include <string>

#include "achievements/achievement_ids.h"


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

// Read from and written to the app-data folder (a missing file reads as nothing unlocked).
AchievementState loadAchievementsFile();
void saveAchievementsFile(const AchievementState& a);

// Sets the achievement's bit; false when it was already set or there is no such achievement.
bool unlock(AchievementState& a, int index);
