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

// Achievements that mark how far a saved game has come (rounds cleared,
// stones held, the last zone saved): a lobby round, played on a borrowed
// course, never earns them.
constexpr bool marksProgress(int id) {
    return id == AchFirstSteps || id == AchBossBreaker || id == AchStoneSeeker || id == AchRainbowComplete ||
           id == AchSaviour || id == AchDoomsday;
}
