#pragma once

// The twelve achievements by number, as play reports them.
constexpr int kAchievementCount = 12;
constexpr int kBadnikBusterStomps = 25;

enum AchievementId : int {
    AchFirstSteps = 0,
    AchBossBreaker,
    AchBadnikBuster,
    AchGemHoarder,
    AchStoneSeeker,
    AchRainbowComplete,
    AchMysterious,
    AchDivine,
    AchSaviour,
    AchDoomsday,
    AchDeepBreath,
    AchZelkMaker,
};
