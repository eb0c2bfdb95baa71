// The Doomsday Zone in the shell: opened from act select, its camera and
// music by phase, "Restart Round", and the ending card back to the menu.
#include "audio/tracks.h"
#include "game/doomsday/doomsday.h"
#include "menus_fixture.h"

namespace {

// Fixture that starts a game without saving, fills progress and then reaches the Doomsday Zone
// through the pause menu's act select. The two ASSERTs stop a test at once if either click lands
// on another screen.
class DoomsdayScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        playNoSave();
        Progress& p = gs.world.progress;
        p.character = 1;
        p.stonesMask = p.divineMask = 127;
        p.highestAct = 14;
        // The act-select button clicked next belongs to the pause menu, so the game is paused
        // before the click.
        gs.paused = true;
        click(gs.menus.pause.actSelect);
        ASSERT_EQ(gs.screen, Screen::ActSelect);
        click(gs.menus.actSelect.doomsday);
        ASSERT_EQ(gs.screen, Screen::DoomsdayZone);
    }
    // The track comes only from the current game situation, with kNoTrack as the second argument,
    // so each call reflects whatever phase a test has just set.
    int music() { return selectMusic(musicSituationOf(gs), kNoTrack); }
};

// Sixty frames must scroll the zone past 200, and the view then sits 400 to the right of scrollX.
// The intro phase plays the doomsday track, the fight plays the final-boss track, and
// DoomStonesTaken plays the hidden-temple track. The last phase is set directly, so only the
// phase-to-track mapping is checked.
TEST_F(DoomsdayScreen, TheZoneScrollsWithItsCameraAndPlaysItsMusicByPhase) {
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.world.doomsday.phase, DoomIntro);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_GT(gs.world.doomsday.scrollX, 200.f);
    EXPECT_FLOAT_EQ(gs.view.getCenter().x, gs.world.doomsday.scrollX + 400.f);
    EXPECT_EQ(music(), kDoomsdayTrack);
    startDoomsdayFight(gs.world);
    EXPECT_EQ(music(), kFinalBossTrack);
    gs.world.doomsday.phase = DoomStonesTaken;
    EXPECT_EQ(music(), kHiddenTempleTrack);
}

// Restart resets rivalHits from 5 to 0 and keeps DoomFight while a fight runs. From DoomFlight it
// goes all the way back to DoomIntro.
TEST_F(DoomsdayScreen, RestartRoundRestartsTheFightDuringTheFightElseTheZone) {
    startDoomsdayFight(gs.world);
    gs.world.doomsday.rivalHits = 5;
    gs.paused = true;
    click(gs.menus.pause.restart);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.world.doomsday.phase, DoomFight);
    EXPECT_EQ(gs.world.doomsday.rivalHits, 0);
    gs.world.doomsday.phase = DoomFlight;
    gs.paused = true;
    click(gs.menus.pause.restart);
    EXPECT_EQ(gs.world.doomsday.phase, DoomIntro);
}

TEST_F(DoomsdayScreen, F9HandsTheFightToTheAutoplayerOnlyWithTheTestHooksOn) {
    // With testHooks off, F9 changes neither the phase nor autoplay.
    key(sf::Keyboard::F9);
    EXPECT_EQ(gs.world.doomsday.phase, DoomIntro);
    EXPECT_FALSE(gs.world.doomsday.autoplay);
    gs.testHooks = true;
    key(sf::Keyboard::F9);
    EXPECT_EQ(gs.world.doomsday.phase, DoomFight);
    EXPECT_TRUE(gs.world.doomsday.autoplay);
}

TEST_F(DoomsdayScreen, TheEndingCardReturnsToTheMenu) {
    // This state is one that a single frame must turn into DoomWon.
    startDoomsdayFight(gs.world);
    gs.world.doomsday.rivalHits = 7;
    gs.world.doomsday.rivalStep = 3;
    gs.world.doomsday.player = gs.world.doomsday.rival;
    gs.world.doomsday.dashTime = 0.2f;
    frame();
    ASSERT_EQ(gs.world.doomsday.phase, DoomWon);
    // Frames run for up to seven seconds at 60 a second, and stop as soon as the screen changes.
    for (int i = 0; i < 60 * 7 && gs.screen == Screen::DoomsdayZone; ++i) frame();
    ASSERT_EQ(gs.screen, Screen::MessageCard);
    EXPECT_FALSE(gs.card.canContinue);
    // rfind at position 0 returns 0 only when the card's text starts with this phrase.
    EXPECT_EQ(gs.card.text.rfind("DOOMSDAY ZONE CLEARED!", 0), 0u);
    key(sf::Keyboard::Enter);
    EXPECT_EQ(gs.screen, Screen::Title);
}

}  // namespace
