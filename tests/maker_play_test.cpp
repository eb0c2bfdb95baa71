// Playing a course from the editor and coming back: the round, the title,
// the goal's achievement and message, and "Back to Editor".
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "achievements/achievements.h"
#include "app/game_state.h"
#include "app/maker_play.h"
#include "app/menus.h"
#include "game/player/movement.h"
#include "maker/build_course.h"
#include "play_step.h"
#include "test_support.h"

namespace {

TEST(MakerPlay, TheCourseIsPlayedAndItsGoalReturnsToTheEditorWithTheAchievement) {
    TempAppData app;
    auto owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    gs.dt = 1.f / 60.f;
    gs.maker.course.theme = 3;
    gs.maker.course.heights[2] = 5;
    gs.maker.cameraX = 1200.f;
    playMakerCourse(gs);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_TRUE(gs.world.makerTestActive);
    EXPECT_EQ(gs.world.round.zone, 3);
    EXPECT_EQ(gs.world.round.messageText, "Zelk Maker - Your Course!");
    EXPECT_EQ(gs.world.player.body.position, sf::Vector2f(100.f, 600.f - 200.f - 30.f));

    sf::Vector2f goal = buildCourse(gs.maker.course).goal;
    placePlayer(gs.world.player, goal);
    stepPlay(gs);
    EXPECT_EQ(gs.screen, Screen::Maker);
    EXPECT_FALSE(gs.world.makerTestActive);
    EXPECT_EQ(gs.maker.message, "COURSE CLEAR! Nice one!");
    EXPECT_TRUE(isUnlocked(gs.achievements, AchZelkMaker));
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(1600.f, 300.f));
}

// The frames after Play, until the course check has answered (ten seconds at most).
void awaitMakerCheck(GameState& gs) {
    for (int i = 0; i < 10000 && gs.makerCheck.running(); ++i) {
        updateMakerCheck(gs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void cutByAPit(GameState& gs) {
    for (int col = 20; col < 40; ++col) gs.maker.course.heights[std::size_t(col)] = 0;  // 800 px of pit
}

TEST(MakerPlay, AnUnreachableGoalIsWarnedAboutButPlayed) {
    TempAppData app;
    auto owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    playMakerCourse(gs);  // the cleared course
    awaitMakerCheck(gs);
    EXPECT_TRUE(gs.maker.message.empty());
    returnToEditor(gs, "");
    cutByAPit(gs);
    playMakerCourse(gs);
    EXPECT_EQ(gs.screen, Screen::Playing);  // at once: the check goes on meanwhile
    awaitMakerCheck(gs);
    EXPECT_FALSE(gs.makerCheck.running());
    EXPECT_EQ(gs.maker.message, "Heads up: the goal looks out of reach.");
    EXPECT_EQ(gs.world.round.dialogueText, "Heads up: the goal looks out of reach.");
    EXPECT_EQ(gs.screen, Screen::Playing);
}

// The answer belongs to the test round it was asked for: once that round
// has ended, the check is stopped and nothing is shown.
TEST(MakerPlay, AnEndedTestRoundStopsItsCheck) {
    TempAppData app;
    auto owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    cutByAPit(gs);
    playMakerCourse(gs);
    returnToEditor(gs, "");
    EXPECT_FALSE(gs.makerCheck.running());
    EXPECT_TRUE(gs.maker.message.empty());

    playMakerCourse(gs);
    gs.world.makerTestActive = false;  // a lobby's round took over
    gs.world.round.dialogueText.clear();
    updateMakerCheck(gs);
    EXPECT_FALSE(gs.makerCheck.running());
    EXPECT_TRUE(gs.maker.message.empty());
    EXPECT_TRUE(gs.world.round.dialogueText.empty());
}

TEST(MakerPlay, LeavingWithUnsavedChangesAsksOnce) {
    TempAppData app;
    GameState gs;
    gs.screen = Screen::Maker;
    gs.maker.unsaved = true;
    leaveMaker(gs);
    EXPECT_EQ(gs.screen, Screen::Maker);
    EXPECT_EQ(gs.maker.message, "Unsaved changes - press Back again to leave");
    leaveMaker(gs);
    EXPECT_EQ(gs.screen, Screen::Extras);
}

}  // namespace
