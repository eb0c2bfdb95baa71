#include <gtest/gtest.h>

#include <string>

#include "app/message_card.h"
#include "app/saved_files.h"
#include "game/round/round_end.h"
#include "round_fixture.h"

namespace {

TEST_F(RoundTest, StartRoundResetsTheRound) {
    RoundState& r = gs.round;
    r.hearts = 1;
    r.gems = 40;
    r.air = 3.f;
    r.invulnerableTime = 1.f;
    r.gaspTime = 0.5f;
    r.bossBeaten = true;
    r.arenaLocked = true;
    r.coursePortalUsed = true;
    r.form.active = true;
    r.form.charging = true;
    r.bubbles.push_back({});
    gs.player.dashSpeed = 400.f;
    gs.player.velocityY = 100.f;
    gs.progress.world = 1;
    startRound(gs, 3, 2);
    EXPECT_EQ(r.world, 1);
    EXPECT_EQ(r.zone, 3);
    EXPECT_EQ(r.round, 2);
    EXPECT_EQ(r.hearts, 3);
    EXPECT_EQ(r.gems, 0);
    EXPECT_EQ(r.air, 30.f);
    EXPECT_EQ(r.invulnerableTime, 0.f);
    EXPECT_FALSE(r.bossBeaten || r.arenaLocked || r.coursePortalUsed || r.form.active || r.form.charging);
    EXPECT_TRUE(r.bubbles.empty());
    EXPECT_TRUE(r.startPending);
    EXPECT_EQ(gs.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.player.velocityY, 0.f);
    EXPECT_EQ(r.goalPosition, sf::Vector2f(5880.f, 472.f));
    EXPECT_EQ(r.messageText, "Toxic Mire - Round 2");
    EXPECT_FLOAT_EQ(r.messageTime, 3.f);
    // A lobby's world wins over the character's.
    r.lobby.world = 0;
    startRound(gs, 0, 1);
    EXPECT_EQ(r.world, 0);
    EXPECT_EQ(r.messageText, "Paradise Valley - Round 1");
}

TEST_F(RoundTest, GoalOfRoundOneOpensTheRoundCompleteCard) {
    listenToEvents();
    frames(1);
    put(5870.f, 480.f);
    frames(1);
    EXPECT_EQ(heard("finish"), 1);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
    EXPECT_EQ(gs.card.text,
              "Paradise Valley - Round 1 Complete!\n\nPress Enter or click to start Round 2 (Mini Boss).\n"
              "Press Esc to return to the menu.");
    EXPECT_TRUE(gs.card.canContinue);
    EXPECT_EQ(gs.round.round, 2);
    EXPECT_EQ(at(), gs.round.startPosition);
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(400.f, 300.f));
    EXPECT_TRUE(isUnlocked(gs.achievements, AchFirstSteps));
    confirmMessageCard(gs);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FLOAT_EQ(gs.round.messageTime, 3.f);
}

TEST_F(RoundTest, BossRoundGoalWaitsForTheBoss) {
    start(0, 2);
    sf::Vector2f goal = gs.round.goalPosition;
    EXPECT_EQ(goal, sf::Vector2f(5880.f, 472.f));
    put(goal.x, 480.f);
    frames(3);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.round.round, 2);
    gs.round.bossBeaten = true;
    frames(1);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
    EXPECT_EQ(gs.round.round, 3);
}

TEST_F(RoundTest, TransitionSavesTheNextRoundAndEscKeepsIt) {
    gs.currentSlot = 1;
    start(2, 3);
    gs.round.bossBeaten = true;
    put(gs.round.goalPosition.x, 480.f);
    frames(1);
    SaveSlot saved = loadSlot(1);
    EXPECT_EQ(saved.zone, 3);
    EXPECT_EQ(saved.round, 1);
    EXPECT_EQ(saved.highestAct, 9);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchBossBreaker));
    EXPECT_FALSE(isUnlocked(gs.achievements, AchSaviour));
    escapeMessageCard(gs);
    EXPECT_EQ(gs.screen, Screen::Title);
    EXPECT_EQ(loadSlot(1).zone, 3);
}

TEST_F(RoundTest, LastBossWithTheDivineStonesLeadsToTheDoomsdayZone) {
    gs.progress.character = 2;
    gs.progress.divineMask = 127;
    start(4, 3);
    gs.round.bossBeaten = true;
    put(gs.round.goalPosition.x, 480.f);
    frames(1);
    EXPECT_TRUE(gs.card.doomsdayPending);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchSaviour));
    EXPECT_EQ(gs.round.zone, 4);
    EXPECT_EQ(gs.round.round, 3);
    confirmMessageCard(gs);
    EXPECT_FALSE(gs.card.doomsdayPending);
    EXPECT_EQ(gs.screen, Screen::DoomsdayZone);
}

TEST_F(RoundTest, EndPortalAndGoalEndTheRoundOnlyInPlayOncePerFrame) {
    listenToEvents();
    gs.screen = Screen::DebugFly;
    reachGoal(gs);
    EXPECT_FALSE(gs.round.goalReached);
    gs.screen = Screen::Playing;
    reachGoal(gs);
    reachGoal(gs);
    EXPECT_EQ(heard("finish"), 1);
    endPlayFrame(gs);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
}

TEST_F(RoundTest, MakerTestGoalReturnsToTheEditor) {
    Course mine = plainCourse();
    mine.groundLine = {{0.f, 520.f}, {2000.f, 520.f}};
    mine.goal = {1500.f, 472.f};
    gs.round.makerCourse = mine;
    gs.makerTestActive = true;
    start(2, 1);
    EXPECT_EQ(gs.round.courseLength, 2000.f);
    put(1500.f, 480.f);
    frames(1);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchZelkMaker));
    EXPECT_FALSE(isUnlocked(gs.achievements, AchFirstSteps));
    EXPECT_EQ(gs.screen, Screen::Maker);
}

TEST_F(RoundTest, LobbyGoalReportsOnceAndGoesBackToTheLobby) {
    listenToEvents();
    gs.round.lobby.world = 0;
    gs.round.lobby.stayInCourse = true;  // Together: stays on the course
    start(0, 1);
    frames(1);
    put(5870.f, 480.f);
    frames(3);
    EXPECT_TRUE(gs.round.lobby.goalReported);
    EXPECT_EQ(heard("finish"), 1);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.round.round, 1);
    gs.round.lobby.stayInCourse = false;  // Race: back to the lobby
    gs.round.form.active = true;
    frames(1);
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
    EXPECT_FALSE(gs.round.form.active);
    EXPECT_EQ(heard("finish"), 1);
}

TEST_F(RoundTest, TheCoursePortalIsTakenOncePerRoundWhileItLeadsSomewhere) {
    Course c = plainCourse();
    c.hasPortal = true;
    c.portalPosition = {600.f, 480.f};
    c.portalReturn = {600.f, 493.f};
    useCourse(c);
    gs.progress.stonesMask = 127;  // all Secret Stones with the first character: nowhere to go
    start(0, 1);
    put(600.f, 480.f);
    frames(1);
    EXPECT_FALSE(gs.round.coursePortalUsed);
    gs.progress.stonesMask = 3;
    frames(1);
    EXPECT_TRUE(gs.round.coursePortalUsed);
    start(0, 1);
    EXPECT_FALSE(gs.round.coursePortalUsed);
}

TEST(RoundTransitions, TextsByZoneRoundAndDivineCondition) {
    struct Case {
        int world, zone, round;
        bool divine;
        const char* text;
        int nextZone, nextRound;
        bool canContinue, doomsday;
    };
    const Case cases[] = {
        {0, 0, 1, false,
         "Paradise Valley - Round 1 Complete!\n\nPress Enter or click to start Round 2 (Mini Boss).\n"
         "Press Esc to return to the menu.",
         0, 2, true, false},
        {1, 2, 2, true,
         "Mini Boss defeated!\nFrozen Depths - Round 2 Complete!\n\nPress Enter or click to start Round 3 "
         "(Boss).\nPress Esc to return to the menu.",
         2, 3, true, false},
        {0, 3, 3, true,
         "Lt got away... but Molten Summit is saved!\nMolten Summit - Round 3 Complete!\n\nPress Enter or "
         "click to go to Starlight Heights.\nPress Esc to return to the menu.",
         4, 1, true, false},
        {1, 0, 3, false,
         "Tr got away... but Crimson Canyon is saved!\nCrimson Canyon - Round 3 Complete!\n\nPress Enter or "
         "click to go to Scarlet Circuit.\nPress Esc to return to the menu.",
         1, 1, true, false},
        {0, 4, 3, true,
         "Lt got away... but Starlight Heights is saved!\nStarlight Heights - Round 3 Complete!\n\nThe Divine "
         "Stones are glowing... Lt is heading into space!\n\nPress Enter or click to go to the DOOMSDAY "
         "ZONE.\nPress Esc to return to the menu.",
         4, 3, true, true},
        {1, 4, 3, false,
         "Tr got away... but Shadow Citadel is saved!\nShadow Citadel - Round 3 Complete!\n\nYou've cleared "
         "every zone - congratulations!\n(Awaken all 7 Divine Stones to unlock a secret zone...)\n\nPress "
         "Enter or click to return to the menu.",
         4, 3, false, false},
    };
    for (const Case& c : cases) {
        RoundAdvance a = roundAdvance(c.world, c.zone, c.round, c.divine);
        EXPECT_EQ(a.text, c.text);
        EXPECT_EQ(a.nextZone, c.nextZone) << c.text;
        EXPECT_EQ(a.nextRound, c.nextRound) << c.text;
        EXPECT_EQ(a.canContinue, c.canContinue) << c.text;
        EXPECT_EQ(a.doomsday, c.doomsday) << c.text;
    }
}

TEST(RoundTransitions, DivineConditionNeedsAllStonesAndAWorldZeroCharacterButTheFirst) {
    struct Case {
        int world, character, divineMask;
        bool holds;
    };
    const Case cases[] = {{0, 2, 127, true}, {0, 4, 127, true}, {0, 0, 127, false},
                          {1, 2, 127, false}, {0, 2, 63, false}};
    for (const Case& c : cases) {
        auto gs = std::make_unique<GameState>();
        gs->progress.world = c.world;
        gs->progress.character = c.character;
        gs->progress.divineMask = c.divineMask;
        EXPECT_EQ(divineConditionHolds(*gs), c.holds) << c.world << ' ' << c.character << ' ' << c.divineMask;
    }
}

}  // namespace
