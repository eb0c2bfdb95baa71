/*
 * Checks the shell's frame-level behaviour: letterboxing the 800 by 600 game area, frame time
 * clamping, focus loss, debug flight, Esc navigation, the sliding status panel, achievement
 * storage and unlocking, and inbox and dropped files. Tests build a default GameState where needed
 * and call one shell function on it directly, passing explicit dt values so timers move by known
 * amounts. Tests that touch player files first create a TempAppData, so reads and writes land in a
 * throwaway APPDATA folder.
 */
#include <gtest/gtest.h>

#include "achievements/achievements.h"
#include "app/unlocks.h"
#include "app/screens/achievements.h"
#include "app/game_state.h"
#include "app/inbox.h"
#include "app/loop.h"
#include "app/status.h"
#include "app/window.h"
#include "install_support.h"
#include "test_support.h"

struct LetterboxCase {
    float width, height;
    sf::FloatRect expected;
};

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

// A 1000 by 600 window is height-bound, so the area is 800 wide, 0.8 of the window, with 0.1 on
// each side. An 800 by 800 window is width-bound, so the area is 600 high, 0.75, with 0.125 above
// and below. For 1920 by 1080, 1080 times 4/3 is 1440, which is 0.75 of 1920.
TEST_P(Letterbox, KeepsTheGameShape) {
    sf::FloatRect v = letterboxViewport(GetParam().width, GetParam().height);
    EXPECT_NEAR(v.left, GetParam().expected.left, 1e-6);
    EXPECT_NEAR(v.top, GetParam().expected.top, 1e-6);
    EXPECT_NEAR(v.width, GetParam().expected.width, 1e-6);
    EXPECT_NEAR(v.height, GetParam().expected.height, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, Letterbox,
                         testing::Values(LetterboxCase{800, 600, {0, 0, 1, 1}},
                                         LetterboxCase{1000, 600, {0.1f, 0, 0.8f, 1}},
                                         LetterboxCase{800, 800, {0, 0.125f, 1, 0.75f}},
                                         LetterboxCase{1920, 1080, {0.125f, 0, 0.75f, 1}}));

// updateFrame stores the clamped dt and counts the toast timer down by it, so 1 minus 0.1 leaves
// 0.9 rather than 0.65.
TEST(FrameTime, ALongFrameCountsAsOneTenthOfASecond) {
    EXPECT_FLOAT_EQ(clampFrameTime(0.35f), 0.1f);
    EXPECT_FLOAT_EQ(clampFrameTime(0.016f), 0.016f);
    GameState gs;
    gs.toastTimer = 1.f;
    updateFrame(gs, 0.35f);
    EXPECT_FLOAT_EQ(gs.dt, 0.1f);
    EXPECT_FLOAT_EQ(gs.toastTimer, 0.9f);
}

// A default GameState is not in play, so it stays unpaused. Each play screen is reset to unpaused
// first, so every pass proves that handleFocusLost set the flag.
TEST(FocusLoss, PausesOnlyDuringPlay) {
    GameState gs;
    handleFocusLost(gs);
    EXPECT_FALSE(gs.paused);
    for (Screen s : {Screen::Playing, Screen::DebugFly, Screen::DoomsdayZone}) {
        gs.screen = s;
        gs.paused = false;
        handleFocusLost(gs);
        EXPECT_TRUE(gs.paused);
    }
}

// With slot 0 in use and noSaveMode off, B does nothing even in debug mode. In an unsaved round B
// enters DebugFly, and B again returns to Playing with the vertical velocity zeroed.
TEST(DebugFlight, NeedsDebugModeNoSaveModeAndNoPause) {
    GameState gs;
    gs.screen = Screen::Playing;
    gs.debugMode = true;
    gs.currentSlot = 0;
    handleKeyPressed(gs, sf::Keyboard::B, false);
    EXPECT_EQ(gs.screen, Screen::Playing);
    gs.noSaveMode = true;
    gs.currentSlot = -1;
    handleKeyPressed(gs, sf::Keyboard::B, false);
    EXPECT_EQ(gs.screen, Screen::DebugFly);
    gs.world.player.velocityY = 120.f;
    handleKeyPressed(gs, sf::Keyboard::B, false);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
}

// Esc walks back one menu level and pauses a running round. From ActSelect it returns, paused, to
// previousScreen, and moves the view back to savedViewCentre.
TEST(EscapeKey, GoesBackOrPauses) {
    GameState gs;
    gs.screen = Screen::Achievements;
    handleKeyPressed(gs, sf::Keyboard::Escape, false);
    EXPECT_EQ(gs.screen, Screen::Extras);
    handleKeyPressed(gs, sf::Keyboard::Escape, false);
    EXPECT_EQ(gs.screen, Screen::Title);
    gs.screen = Screen::Playing;
    handleKeyPressed(gs, sf::Keyboard::Escape, false);
    EXPECT_TRUE(gs.paused);
    gs.screen = Screen::ActSelect;
    gs.previousScreen = Screen::DebugFly;
    gs.savedViewCentre = {1234.f, 250.f};
    handleKeyPressed(gs, sf::Keyboard::Escape, false);
    EXPECT_EQ(gs.screen, Screen::DebugFly);
    EXPECT_TRUE(gs.paused);
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(1234.f, 250.f));
}

// statusRaise takes the toast time left, which an unlock starts at 3.5 s. It is halfway up 0.15 s
// in, fully raised mid-way, and halfway down again with 0.15 s left.
TEST(StatusMessage, SlidesInAndOut) {
    EXPECT_FLOAT_EQ(statusRaise(3.5f), 0.f);
    EXPECT_NEAR(statusRaise(3.35f), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(statusRaise(1.75f), 1.f);  // panel top at 600 - 70 = 530
    EXPECT_NEAR(statusRaise(0.15f), 0.5f, 1e-5);
}

// The file holds the unlocked bit mask, then the stomp count. 5 is binary 101, which sets bits 0
// and 2. A missing count reads as 0, and non-numeric text gives an empty mask.
TEST(Achievements, FileCases) {
    AchievementState a = parseAchievements("5");
    EXPECT_TRUE(isUnlocked(a, 0));
    EXPECT_FALSE(isUnlocked(a, 1));
    EXPECT_TRUE(isUnlocked(a, 2));
    EXPECT_EQ(a.stomps, 0);
    EXPECT_EQ(parseAchievements("junk 7").unlocked, 0);
    EXPECT_EQ(parseAchievements("2049 31").stomps, 31);
    EXPECT_EQ(formatAchievements({2049, 31}), "2049 31");
}

// The saved text 2 0 shows that AchBossBreaker is bit 1 of the mask.
TEST(Achievements, UnlockSavesOnceAndRaisesTheNotice) {
    TempAppData app;
    GameState gs;
    unlockAchievement(gs, AchBossBreaker);
    EXPECT_EQ(app.read("achievements.txt"), "2 0");
    EXPECT_EQ(gs.status.title, "Achievement unlocked!");
    EXPECT_EQ(gs.status.message, "Boss Breaker");
    EXPECT_FLOAT_EQ(gs.toastTimer, 3.5f);

    // Overwriting the file proves that the repeated unlock does not save.
    app.write("achievements.txt", "tampered");
    gs.toastTimer = 1.f;
    unlockAchievement(gs, AchBossBreaker);  // already held: no save, no notice
    EXPECT_EQ(app.read("achievements.txt"), "tampered");
    EXPECT_FLOAT_EQ(gs.toastTimer, 1.f);

    // The second unlock of a frame replaces the first notice.
    unlockAchievement(gs, AchSaviour);
    EXPECT_EQ(gs.status.message, "Saviour");
    EXPECT_EQ(unlockedCount(gs.achievements), 2);
}

TEST(Achievements, BadnikBusterShowsProgressWhileLocked) {
    GameState gs;
    gs.achievements.stomps = 24;
    EXPECT_EQ(achievementCardDescription(gs, AchBadnikBuster), "Break 25 badniks  (24/25)");
    gs.achievements.unlocked = 1 << AchBadnikBuster;
    EXPECT_EQ(achievementCardDescription(gs, AchBadnikBuster), "Break 25 badniks");
}

// A single stone bit, here bit 2, is enough for AchStoneSeeker. All seven low bits, 127, unlock
// AchRainbowComplete.
TEST(Achievements, StonesHeldDuringAFrameUnlockTheirAchievements) {
    TempAppData app;
    GameState gs;
    gs.world.progress.stonesMask = 0b100;
    updateFrame(gs, 0.016f);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchStoneSeeker));
    EXPECT_FALSE(isUnlocked(gs.achievements, AchRainbowComplete));
    gs.world.progress.stonesMask = 127;
    updateFrame(gs, 0.016f);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchRainbowComplete));
}

// Polling waits for half a second of dt: the first call reaches 0.3 s and reads nothing, and the
// second reaches 0.6 s. CRLF and LF both split lines, the empty line is skipped, and neither the
// list nor its .reading name remains.
TEST(Inbox, ModListIsMovedReadAndDeleted) {
    TempAppData app;
    GameState gs;
    app.write("mods_installed.txt", "/a/one.zelkmod\r\n\n/b/two.txt\n");
    gs.dt = gs.world.dt = 0.3f;
    pollInboxFiles(gs);
    EXPECT_TRUE(gs.pendingModFiles.empty());  // only every half second
    pollInboxFiles(gs);
    ASSERT_EQ(gs.pendingModFiles.size(), 2u);
    EXPECT_EQ(gs.pendingModFiles[0], "/a/one.zelkmod");
    EXPECT_EQ(gs.pendingModFiles[1], "/b/two.txt");
    EXPECT_FALSE(app.exists("mods_installed.txt"));
    EXPECT_FALSE(app.exists("mods_installed.reading"));
}

// Only the first line is the code. During play it waits in inviteField and the screen stays the
// same. From Options the same file opens Multiplayer.
TEST(Inbox, InviteDuringPlayWaitsInTheCodeField) {
    TempAppData app;
    GameState gs;
    gs.screen = Screen::Playing;
    app.write("invite.txt", "ABCD-EFGH\nignored");
    gs.dt = gs.world.dt = 0.5f;
    pollInboxFiles(gs);
    EXPECT_EQ(gs.inviteField, "ABCD-EFGH");
    EXPECT_EQ(gs.status.title, "Invite received!");
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(app.exists("invite.txt"));

    app.write("invite.txt", "WXYZ");
    gs.screen = Screen::Options;
    pollInboxFiles(gs);
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
    EXPECT_EQ(gs.inviteField, "WXYZ");
}

TEST(DroppedFiles, NotAModFileLeavesTheErrorMessage) {
    TempAppData app;
    GameState gs;
    gs.pendingDroppedFiles = {"/tmp/holiday.jpg"};
    installPendingNow(gs);
    EXPECT_TRUE(gs.pendingDroppedFiles.empty());
    EXPECT_EQ(gs.status.title, "That isn't a mod file");
    EXPECT_EQ(gs.status.message, "Mods are .txt, .zelkmod or .zip files");
}
