// The pause menu and the act select.
#include "app/saved_files.h"
#include "game/cast/zones.h"
#include "app/screens/act_select.h"
#include "menus_fixture.h"

// Escape pauses a No Save game. Each volume button moves its volume by 10 from 70 and writes
// settings.txt at once; that file holds the fullscreen, show-FPS and debug flags, then music and
// sound. A click on no button keeps the pause, and only Resume ends it.
TEST_F(MenuTest, PauseClicksGoToThePauseMenuOnly) {
    playNoSave();
    key(sf::Keyboard::Escape);
    ASSERT_TRUE(gs.paused);
    click(gs.menus.pause.music.down);
    EXPECT_EQ(gs.musicVolume, 60);
    EXPECT_EQ(app.read("settings.txt"), "0 0 0 60 70");
    click(gs.menus.pause.sound.up);
    EXPECT_EQ(gs.soundVolume, 80);
    clickAt({50.f, 50.f});  // nothing there: still paused
    EXPECT_TRUE(gs.paused);
    click(gs.menus.pause.resume);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.screen, Screen::Playing);
}

// Debug mode lets B switch play to DebugFly. The player is moved and given speed and the ground
// line is emptied, so Restart only passes if it reloads the course and also resets the player.
TEST_F(MenuTest, RestartRoundReloadsAndLeavesDebugFlight) {
    gs.debugMode = true;
    playNoSave();
    key(sf::Keyboard::B);
    ASSERT_EQ(gs.screen, Screen::DebugFly);
    gs.world.player.body.position = sf::Vector2f(1500.f, 100.f);
    gs.world.player.velocityY = 300.f;
    gs.world.round.course.groundLine.clear();  // as if the round had changed its live lists
    key(sf::Keyboard::P);
    click(gs.menus.pause.restart);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.world.round.zone, 0);
    EXPECT_EQ(gs.world.round.round, 1);
    EXPECT_EQ(gs.world.player.body.position, gs.world.round.startPosition);
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
    EXPECT_FALSE(gs.world.round.course.groundLine.empty());
}

// Slot 0 is chosen so quitting has a file to save into. Quit must undo the form, its charge and
// the white fill, which goes back to characterColour(0, 0). The slot must also hold the x of 640
// the player had when quitting.
TEST_F(MenuTest, QuitToMenuSavesEndsFormsAndShowsTheTitle) {
    gs.screen = Screen::SaveSlots;
    click(gs.menus.slots.slots[0]);
    click(gs.menus.newGame.start);
    gs.world.player.body.position = sf::Vector2f(640.f, 480.f);
    gs.world.round.form.active = true;
    gs.world.round.form.chargeTime = 0.5f;
    gs.world.player.body.fill = sf::Color::White;
    gs.paused = true;
    click(gs.menus.pause.quit);
    EXPECT_EQ(gs.screen, Screen::Title);
    EXPECT_FALSE(gs.paused);
    EXPECT_FALSE(gs.world.round.form.active);
    EXPECT_EQ(gs.world.round.form.chargeTime, 0.f);
    EXPECT_EQ(gs.world.player.body.fill, characterColour(0, 0));
    EXPECT_EQ(loadSlot(0).playerX, 640.f);
}

// While a maker course is tested, the quit button reads Back to Editor and act select does
// nothing. Labels change only in frame(), so one runs before each label check.
TEST_F(MenuTest, MakerTestOffersBackToEditorAndNoActSelect) {
    playNoSave();
    gs.world.makerTestActive = true;
    gs.paused = true;
    frame();
    EXPECT_EQ(label(gs.menus.pause.quit), "Back to Editor");
    click(gs.menus.pause.actSelect);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_TRUE(gs.paused);
    click(gs.menus.pause.quit);
    EXPECT_EQ(gs.screen, Screen::Maker);
    EXPECT_FALSE(gs.world.makerTestActive);
    frame();
    EXPECT_EQ(label(gs.menus.pause.quit), "Quit to Menu");
}

// Opening the act select records Playing as the previous screen and recentres the view on (400,
// 300). Back must bring back both the saved centre and the pause.
TEST_F(MenuTest, ActSelectOpensAndBackReturnsPaused) {
    playNoSave();
    gs.view.setCenter(1234.f, 250.f);
    gs.paused = true;
    click(gs.menus.pause.actSelect);
    EXPECT_EQ(gs.screen, Screen::ActSelect);
    EXPECT_EQ(gs.previousScreen, Screen::Playing);
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(400.f, 300.f));
    frame();  // the loop clears the pause off the gameplay screens
    click(gs.menus.actSelect.back);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_TRUE(gs.paused);
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(1234.f, 250.f));
}

// In No Save every round is open. rounds[4][2] is zone 4, round 3, because the second index counts
// rounds from 0. Going by these tests' act numbers, its act index is 4 * 3 + 2 = 14.
TEST_F(MenuTest, NoSaveOpensEveryRound) {
    playNoSave();
    for (int z = 0; z < kZonesPerWorld; ++z)
        for (int r = 1; r <= kRoundsPerZone; ++r) EXPECT_TRUE(actRoundOpen(gs, z, r)) << z << r;
    gs.paused = true;
    click(gs.menus.pause.actSelect);
    click(gs.menus.actSelect.rounds[4][2]);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.world.round.zone, 4);
    EXPECT_EQ(gs.world.round.round, 3);
    EXPECT_EQ(gs.world.progress.highestAct, 14);  // raised in memory, no file
    EXPECT_FALSE(app.exists("save1.txt"));
}

// The file names zone 1 and highest act 4, so zone 1 round 2 (1 * 3 + 1 = 4) is open. Choosing
// zone 0, round 3 saves that zone and round but keeps highestAct 4.
TEST_F(MenuTest, ASlotOpensRoundsUpToItsHighestAct) {
    app.write("save1.txt", "300 400 0 1 1 0 0 1 0 0 4");  // zone 1, act index 4 reached
    gs.screen = Screen::SaveSlots;
    click(gs.menus.slots.slots[0]);
    EXPECT_TRUE(actRoundOpen(gs, 1, 2));   // act 4
    EXPECT_FALSE(actRoundOpen(gs, 1, 3));  // act 5
    EXPECT_FALSE(actRoundOpen(gs, 2, 1));  // its name shows as "???"
    gs.paused = true;
    click(gs.menus.pause.actSelect);
    click(gs.menus.actSelect.rounds[1][2]);  // closed: nothing happens
    EXPECT_EQ(gs.screen, Screen::ActSelect);
    click(gs.menus.actSelect.rounds[0][2]);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.world.round.zone, 0);
    EXPECT_EQ(gs.world.round.round, 3);
    SaveSlot saved = loadSlot(0);
    EXPECT_EQ(saved.zone, 0);
    EXPECT_EQ(saved.round, 3);
    EXPECT_EQ(saved.highestAct, 4);
}

TEST_F(MenuTest, DoomsdayRowNeedsEveryCondition) {
    struct Case {
        int highestAct, divineMask, world, character;
        bool open;
    };
    for (Case c : {Case{14, 127, 0, 1, true}, Case{14, 127, 0, 4, true},
                   Case{13, 127, 0, 1, false}, Case{14, 126, 0, 1, false},
                   Case{14, 127, 1, 1, false}, Case{14, 127, 0, 0, false}}) {
        // The braces fill world, character, stonesMask, templeOpened, divineMask and highestAct in
        // that order. The row opens only with act 14, all seven divine bits (127), world 0 and
        // character 1 or 4.
        gs.world.progress = {c.world, c.character, 127, 1, c.divineMask, c.highestAct};
        gs.noSaveMode = false;
        EXPECT_EQ(doomsdayOpen(gs), c.open) << c.highestAct << " " << c.divineMask << " "
                                            << c.world << " " << c.character;
        gs.screen = Screen::ActSelect;
        click(gs.menus.actSelect.doomsday);
        EXPECT_EQ(gs.screen, c.open ? Screen::DoomsdayZone : Screen::ActSelect);
    }
}
