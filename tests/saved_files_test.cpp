/*
 * Tests the text files the game keeps in its app-data folder: reading and writing settings,
 * parsing and repairing save slots, writing and clearing slot files, player names, saveProgress,
 * and the atomic write when a write fails or the folder cannot be used. Every test that touches
 * files makes a TempAppData, so files land in a folder of their own. Tests read the raw text back
 * with app.read to pin the exact format.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "app/game_state.h"
#include "app/saved_files.h"
#include "platform/platform.h"
#include "test_support.h"

struct SettingsCase {
    const char* text;
    Settings expected;
};

class SettingsParsing : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsParsing, ReadsClampsAndStopsAtTheFirstBadValue) {
    Settings s = parseSettings(GetParam().text);
    const Settings& e = GetParam().expected;
    EXPECT_EQ(s.fullscreen, e.fullscreen);
    EXPECT_EQ(s.showFps, e.showFps);
    EXPECT_EQ(s.debugMode, e.debugMode);
    EXPECT_EQ(s.musicVolume, e.musicVolume);
    EXPECT_EQ(s.soundVolume, e.soundVolume);
}

// Fields are read as fullscreen, showFps, debugMode, music and sound across any whitespace, and
// volumes are clamped to 0..100 (150 to 100, −5 to 0). The first value that is not a number, or a
// flag other than 0 or 1, stops reading and leaves that field and the rest at their defaults, so
// "2 1 1 10 10" gives all defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsParsing,
    testing::Values(SettingsCase{"", {false, false, false, 70, 70}},
                    SettingsCase{"1 1 0 150 -5", {true, true, false, 100, 0}},
                    SettingsCase{"1 0 1", {true, false, true, 70, 70}},
                    SettingsCase{"1 x 1 20 20", {true, false, false, 70, 70}},
                    SettingsCase{"0 0 0 40 junk", {false, false, false, 40, 70}},
                    SettingsCase{"\n 0\t1 0 30 90 trailing", {false, true, false, 30, 90}},
                    SettingsCase{"2 1 1 10 10", {false, false, false, 70, 70}}));

// Defaults are written in the same order the parser reads, and a second save replaces the first.
TEST(SettingsFile, DefaultsAreWrittenAsTheClassicLine) {
    TempAppData app;
    saveSettings(Settings{});
    EXPECT_EQ(app.read("settings.txt"), "0 0 0 70 70");
    Settings s{true, false, true, 0, 100};
    saveSettings(s);
    EXPECT_EQ(loadSettings().soundVolume, 100);
    EXPECT_TRUE(loadSettings().debugMode);
}

// A slot line holds playerX, playerY, world, character, round, stoneCount, stonesMask, zone,
// temple, divine and highestAct, in that order.
struct SlotCase {
    const char* text;
    int world, character, round, stoneCount, stonesMask, zone, temple, divine, highestAct;
};

class SlotRepair : public testing::TestWithParam<SlotCase> {};

TEST_P(SlotRepair, RepairsDamagedValues) {
    const SlotCase& c = GetParam();
    SaveSlot s = parseSlot(c.text);
    EXPECT_EQ(s.world, c.world);
    EXPECT_EQ(s.character, c.character);
    EXPECT_EQ(s.round, c.round);
    EXPECT_EQ(s.stoneCount, c.stoneCount);
    EXPECT_EQ(s.stonesMask, c.stonesMask);
    EXPECT_EQ(s.zone, c.zone);
    EXPECT_EQ(s.templeOpened, c.temple);
    EXPECT_EQ(s.divineMask, c.divine);
    EXPECT_EQ(s.highestAct, c.highestAct);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotRepair,
    testing::Values(
        // A fresh slot after round 2 of zone 0.
        SlotCase{"812.5 470 0 2 2 0 0 0 0 0 1", 0, 2, 2, 0, 0, 0, 0, 0, 1},
        // No file at all: the empty-slot defaults, highest act raised to 0.
        SlotCase{"", 0, 0, 1, 0, -1, 0, 0, 0, 0},
        // Ten values from an older game: highest act from zone and round.
        SlotCase{"100 500 0 1 3 0 0 2 0 0", 0, 1, 3, 0, 0, 2, 0, 0, 8},
        // World 2 becomes world 0 with "Zarnok".
        SlotCase{"100 500 2 0 1 0 0 0 0 0 0", 0, 4, 1, 0, 0, 0, 0, 0, 0},
        // World 1 has four characters.
        SlotCase{"100 500 1 4 1 0 0 0 0 0 0", 1, 0, 1, 0, 0, 0, 0, 0, 0},
        // Mask above 127 rebuilt from the stone count.
        SlotCase{"100 500 0 0 1 3 300 0 0 0 0", 0, 0, 1, 3, 7, 0, 0, 0, 0},
        // Everything out of range at once; a negative mask stays.
        SlotCase{"1 2 -3 9 7 12 -5 9 5 200 99", 0, 0, 1, 0, -5, 0, 0, 0, 14},
        // Trailing garbage is ignored.
        SlotCase{"1 2 0 1 2 0 0 1 1 127 5 junk 7", 0, 1, 2, 0, 0, 1, 1, 127, 5}));

// Slot 1 is written to save2.txt, so file numbers start at 1 while slot numbers start at 0.
TEST(SlotFiles, WriteLoadAndClear) {
    TempAppData app;
    EXPECT_FALSE(slotExists(1));
    SaveSlot s;
    s.playerX = 812.5f;
    s.playerY = 470.f;
    s.character = 2;
    s.round = 2;
    s.stonesMask = 0;
    s.highestAct = 1;
    writeSlot(1, s);
    EXPECT_TRUE(slotExists(1));
    EXPECT_EQ(app.read("save2.txt"), "812.5 470 0 2 2 0 0 0 0 0 1");
    EXPECT_FLOAT_EQ(loadSlot(1).playerX, 812.5f);
    clearSlot(1);
    EXPECT_FALSE(slotExists(1));
    clearSlot(1);  // a missing file is not an error
}

// Bytes outside printable ASCII and tabs are dropped, outer spaces trimmed, an empty result
// becomes "Player", and the name is cut to 14 characters.
TEST(PlayerName, SanitisingKeepsPrintableAsciiOnly) {
    EXPECT_EQ(sanitizePlayerName("Zo\xC3\xABy"), "Zoy");
    EXPECT_EQ(sanitizePlayerName("     "), "Player");
    EXPECT_EQ(sanitizePlayerName("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(sanitizePlayerName("  Ann \t"), "Ann");
    EXPECT_EQ(sanitizePlayerName("a\tb"), "ab");
}

// With no file, a name "Player" plus a number from 100 to 999 is made but not written. With a
// file, only the first line counts: dropping the 0xFF byte and cutting to 14 gives "Rex the Great
// " and trimming then gives "Rex the Great".
TEST(PlayerName, LoadsTheFirstLineOrMakesADefault) {
    TempAppData app;
    std::string fresh = loadPlayerName();
    ASSERT_EQ(fresh.size(), 9u);
    EXPECT_EQ(fresh.substr(0, 6), "Player");
    int suffix = std::stoi(fresh.substr(6));
    EXPECT_GE(suffix, 100);
    EXPECT_LE(suffix, 999);
    EXPECT_FALSE(app.exists("player_name.txt"));
    app.write("player_name.txt", "  Rex\xFF the Great and Terrible\nsecond line");
    EXPECT_EQ(loadPlayerName(), "Rex the Great");
}

// Even with no slot and noSaveMode, highestAct rises to zone 1 round 2's act, 1 × 3 + 2 − 1 = 4,
// yet no file is written.
TEST(SaveProgress, NoSaveModeRaisesHighestActButWritesNothing) {
    TempAppData app;
    GameState gs;
    gs.noSaveMode = true;
    gs.currentSlot = -1;
    gs.world.round.zone = 1;
    gs.world.round.round = 2;
    saveProgress(gs);
    EXPECT_EQ(gs.world.progress.highestAct, 4);
    EXPECT_FALSE(app.exists("save1.txt"));
}

TEST(SaveProgress, WritesTheLiveGameToTheCurrentSlot) {
    TempAppData app;
    GameState gs;
    gs.currentSlot = 2;
    gs.world.progress.world = 1;
    gs.world.progress.character = 3;
    gs.world.progress.stonesMask = 0b1010101;
    gs.world.round.zone = 4;
    gs.world.round.round = 3;
    gs.world.player.body.position = sf::Vector2f(812.5f, 470.f);
    saveProgress(gs);
    // 0b1010101 is 85 with four bits set, written as stoneCount 4 beside mask 85; zone 4 round 3
    // gives act 14.
    EXPECT_EQ(app.read("save3.txt"), "812.5 470 1 3 3 4 85 4 0 0 14");
    gs.world.makerTestActive = true;
    gs.world.round.zone = 0;
    gs.world.player.body.position = sf::Vector2f(1.f, 1.f);
    saveProgress(gs);  // nothing happens during a course-maker test
    EXPECT_EQ(app.read("save3.txt"), "812.5 470 1 3 3 4 85 4 0 0 14");
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFileIntact) {
    TempAppData app;
    saveSettings(Settings{true, true, true, 10, 20});
    ASSERT_EQ(app.read("settings.txt"), "1 1 1 10 20");
    // A file size limit of 4 bytes makes the write fail half-way, as a full
    // disk would (the signal it raises is ignored, so write() reports it).
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    auto previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // With the limit at 4 bytes, an 11-character line cannot be written in full.
    bool written = writeFileAtomic(app.dir() + "settings.txt", "0 0 0 70 70");
    // The limit and the signal handler are put back right after the one write, so later writes run
    // under the old ones.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(app.read("settings.txt"), "1 1 1 10 20");
    // Only settings.txt may remain, so the failed write leaves no other file in the folder.
    for (const auto& e : std::filesystem::directory_iterator(app.dir()))
        EXPECT_EQ(e.path().filename(), "settings.txt") << "the temporary file was left behind";
}

TEST(AtomicWrite, UnusableAppDataFolderWritesNothingAndReadsDefaults) {
    TempAppData app;
    // APPDATA names a plain file, so the game's folder cannot be made (as when
    // the folder is read-only or missing); even root cannot write there.
    std::string blocker = app.dir().substr(0, app.dir().size() - 10) + "blocker";
    std::ofstream(blocker) << "x";
    // Every write below fails without an error and the loads give defaults: music 70 and
    // highestAct 0.
    setenv("APPDATA", blocker.c_str(), 1);
    saveSettings(Settings{true, true, true, 1, 1});
    writeSlot(0, SaveSlot{});
    EXPECT_FALSE(slotExists(0));
    EXPECT_EQ(loadSettings().musicVolume, 70);
    EXPECT_EQ(loadSlot(0).highestAct, 0);
}
