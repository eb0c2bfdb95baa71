// The special stage and the temple as the shell shows them: the screens a
// portal, a win, Esc and Enter lead to, and the stones saved to the slot.
#include "app/saved_files.h"
#include "game/special/stage_entry.h"
#include "menus_fixture.h"

namespace {

// Every test starts inside an unsaved round that is already on the Playing screen.
class StageScreens : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        playNoSave();
        ASSERT_EQ(gs.screen, Screen::Playing);
    }
};

// applyPlayEvents is what turns the portal into the SpecialStage screen. After 30 frames the stage
// is still in its intro, and Esc returns unpaused with the player back at the portal position.
TEST_F(StageScreens, APortalShowsTheStageAndEscGoesBackToTheRound) {
    openSpecialStage(gs.world, {500.f, 300.f});
    applyPlayEvents(gs);
    EXPECT_EQ(gs.screen, Screen::SpecialStage);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(gs.world.special.phase, SpecialPhase::Intro);
    key(sf::Keyboard::Escape);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.world.player.body.position, sf::Vector2f(500.f, 300.f));
}

// Slot 0 with noSaveMode off makes the win write to disk. With one blue left, 30 frames must reach
// Won and save stone bit 1, and a further 240 frames end back in play.
TEST_F(StageScreens, AWonStageSavesTheStoneToTheSlotAndReturnsToPlay) {
    gs.currentSlot = 0;
    gs.noSaveMode = false;
    openSpecialStage(gs.world, {500.f, 300.f});
    applyPlayEvents(gs);
    SpecialStageState& s = gs.world.special;
    s.phase = SpecialPhase::Running;
    s.blueLeft = 1;
    s.grid[7][8] = CellBlue;
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(s.phase, SpecialPhase::Won);
    ASSERT_TRUE(slotExists(0));
    EXPECT_EQ(loadSlot(0).stonesMask, 1);
    for (int i = 0; i < 4 * 60; ++i) frame();
    EXPECT_EQ(gs.screen, Screen::Playing);
}

// All seven stones, character 1 and an opened temple let openHiddenTemple show the temple. Esc
// only closes an open warning, while Enter on it starts a divine special stage that Esc leaves for
// the round.
TEST_F(StageScreens, TheTempleAnswersEnterAndEscAsItsCardSays) {
    gs.world.progress.stonesMask = 127;
    gs.world.progress.character = 1;
    gs.world.progress.templeOpened = 1;
    openHiddenTemple(gs.world, {500.f, 300.f});
    applyPlayEvents(gs);
    ASSERT_EQ(gs.screen, Screen::HiddenTemple);
    gs.world.temple.warningOpen = true;
    key(sf::Keyboard::Escape);
    EXPECT_EQ(gs.screen, Screen::HiddenTemple) << "Esc closes the warning first";
    gs.world.temple.warningOpen = true;
    key(sf::Keyboard::Enter);
    EXPECT_EQ(gs.screen, Screen::SpecialStage);
    EXPECT_TRUE(gs.world.special.divine);
    key(sf::Keyboard::Escape);
    EXPECT_EQ(gs.screen, Screen::Playing);
}

}  // namespace
