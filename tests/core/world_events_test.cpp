// What a frame of play asks of the shell comes out as events, in the order
// it happened, and the core itself never leaves its own state.
#include <cmath>

#include "world_fixture.h"

#include "achievements/achievement_ids.h"
#include "game/special/stage_entry.h"

namespace {

TEST_F(WorldTest, ClearingARoundAsksForTheCardTheSaveAndTheAchievementAndLeavesPlay) {
    frames(1);
    // Puts the player beside the course's goal at (5880, 472), so one frame there clears the
    // round.
    put(5870.f, 480.f);
    PlayEvents events = frames(1);
    // Clearing asks for exactly three things, in this order: the achievement, the round card and
    // the save.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::get<UnlockAchievement>(events[0]).id, AchFirstSteps);
    const auto& card = std::get<ShowRoundCard>(events[1]);
    EXPECT_EQ(card.text.rfind("Paradise Valley - Round 1 Complete!", 0), 0u);
    EXPECT_TRUE(card.canContinue);
    EXPECT_FALSE(card.doomsday);
    EXPECT_TRUE(std::holds_alternative<SaveProgress>(events[2]));
    // The next round is loaded behind the card and play waits for the shell.
    EXPECT_EQ(world.view, PlayView::Away);
    EXPECT_EQ(world.round.round, 2);
    // With the view Away, frames do nothing: no events and no second clear.
    EXPECT_TRUE(frames(5).empty());
    EXPECT_EQ(world.round.round, 2);
}

TEST_F(WorldTest, AMakerTestGoalAndALobbyGoalEachHaveTheirOwnEvents) {
    // With makerTestActive the goal ends a maker test instead of a round: a clear sound, its own
    // message and achievement, and the view goes Away.
    world.makerTestActive = true;
    put(5870.f, 480.f);
    PlayEvents maker = frames(1);
    EXPECT_EQ(soundsOf(maker), std::vector<std::string>{"clear"});
    ASSERT_EQ(eventsOf<MakerTestCleared>(maker).size(), 1u);
    EXPECT_EQ(eventsOf<MakerTestCleared>(maker)[0].message, "COURSE CLEAR! Nice one!");
    EXPECT_EQ(eventsOf<UnlockAchievement>(maker)[0].id, AchZelkMaker);
    EXPECT_EQ(world.view, PlayView::Away);

    world.makerTestActive = false;
    // Back on the course with a lobby world set, the goal reports the lobby finish with the round
    // time as given and asks to go back to the lobby.
    world.view = PlayView::Course;
    world.round.lobby.world = 0;
    world.round.lobby.roundTime = 42.5f;
    put(5870.f, 480.f);
    PlayEvents lobby = frames(1);
    ASSERT_EQ(eventsOf<LobbyFinished>(lobby).size(), 1u);
    EXPECT_FLOAT_EQ(eventsOf<LobbyFinished>(lobby)[0].roundTime, 42.5f);
    EXPECT_EQ(eventsOf<BackToLobby>(lobby).size(), 1u);
    EXPECT_TRUE(world.round.lobby.goalReported);
}

TEST_F(WorldTest, ALobbyRoundReportsItsFinishOnceHoweverOftenTheGoalIsTouched) {
    world.round.lobby.world = 0;
    world.round.lobby.stayInCourse = true;  // Together: the player stays on the course
    PlayEvents events;
    // The goal is touched three times; the goalReported flag set by the first touch keeps it to
    // one finish report and one clear sound.
    for (int i = 0; i < 3; ++i) {
        put(5870.f, 480.f);
        for (auto& e : frames(1)) events.push_back(e);
    }
    EXPECT_EQ(eventsOf<LobbyFinished>(events).size(), 1u);
    EXPECT_EQ(soundsOf(events), std::vector<std::string>{"clear"});
    EXPECT_TRUE(eventsOf<BackToLobby>(events).empty());
    EXPECT_EQ(world.view, PlayView::Course);
}

TEST_F(WorldTest, StompsAreReportedOnceAFrameWithTheirSounds) {
    for (int i = 0; i < 3; ++i) addBadnik(world, BadnikKind::Crawler, {500.f, 506.f}, 0.f);
    world.round.form.active = true;  // a form breaks them all on touch
    // The player is placed at 500 + 80·sin(0.75 / 60), above the crawlers at y 506, so that
    // frame's touch reaches all three.
    put(500.f + 80.f * std::sin((1.f / 60.f) * 0.75f), 480.f);
    PlayEvents events = frames(1);
    // The three stomps come as a single BadniksStomped with count 3, but each asks for its own
    // sound.
    ASSERT_EQ(eventsOf<BadniksStomped>(events).size(), 1u);
    EXPECT_EQ(eventsOf<BadniksStomped>(events)[0].count, 3);
    EXPECT_EQ(soundsOf(events), (std::vector<std::string>{"stomp", "stomp", "stomp"}));
}

TEST_F(WorldTest, HurtsFlapsAndPortalsAreAskedForNotDone) {
    addBadnik(world, BadnikKind::Crawler, {500.f, 506.f}, 0.f);
    put(500.f + 80.f * std::sin((1.f / 60.f) * 0.75f), 495.f);  // walked into from the side
    // The side hit costs a heart and asks for a hurt sound; the hearts then read 2.
    EXPECT_EQ(soundsOf(frames(1)), std::vector<std::string>{"hurt"});
    EXPECT_EQ(world.round.hearts, 2);

    world.progress.character = 2;  // a winged character
    PlayInput flap;
    flap.flap = true;
    // With character 2, a flap input asks for the flap sound.
    EXPECT_EQ(soundsOf(frames(1, flap)), std::vector<std::string>{"flap"});
    world.paused = true;
    EXPECT_TRUE(frames(1, flap).empty());  // no flap, no frame while paused
    world.paused = false;

    // Opening the stage only queues EnterSpecialStage, carrying the return position.
    openSpecialStage(world, {321.f, 400.f});
    ASSERT_EQ(eventsOf<EnterSpecialStage>(world.events).size(), 1u);
    EXPECT_EQ(eventsOf<EnterSpecialStage>(world.events)[0].returnAt, sf::Vector2f(321.f, 400.f));
}

TEST_F(WorldTest, RunsFromActionsAndOnlyOnThePlayScreens) {
    PlayInput right;
    right.right = true;
    frames(30, right);
    float moved = world.player.body.position.x;
    // 30 frames held right move the player past x 150.
    EXPECT_GT(moved, 150.f);

    world.view = PlayView::Away;
    frames(30, right);
    // The Away view freezes the player: the same input leaves x unchanged.
    EXPECT_EQ(world.player.body.position.x, moved);

    // The placing screen flies with its own actions and ignores hurts.
    world.view = PlayView::Placing;
    PlayInput up;
    up.flyUp = true;
    float y = world.player.body.position.y;
    // Six frames of flyUp lift the player by more than 40 px, and a hurt there leaves the hearts
    // as they were.
    frames(6, up);
    EXPECT_LT(world.player.body.position.y, y - 40.f);
    int hearts = world.round.hearts;
    hurtPlayer(world);
    EXPECT_EQ(world.round.hearts, hearts);
}

}  // namespace
