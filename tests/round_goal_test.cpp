/*
 * Checks how a round starts and ends, using the RoundTest fixture: startRound's reset of round and
 * player state, reaching the goal inside stepPlay frames, and what follows from it. That covers
 * the round-complete card, saving, the boss wait, the doomsday path, the maker editor, the lobby
 * and the course portal. Most tests move the player with put and run frames, so the goal or portal
 * check happens inside a real play frame, and then read gs.screen, gs.card or the saved slot. The
 * last two tests call roundAdvance and divineConditionHolds directly over tables of cases, with no
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/play_events.h"
#include "app/message_card.h"
#include "app/saved_files.h"
#include "game/round/round_end.h"
#include "round_fixture.h"

namespace {

// Every field is first set away from its start value, so each expectation below shows startRound
// resetting it rather than merely leaving a default in place.
TEST_F(RoundTest, StartRoundResetsTheRound) {
    RoundState& r = gs.world.round;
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
    gs.world.player.dashSpeed = 400.f;
    gs.world.player.velocityY = 100.f;
    // With no lobby world set yet, r.world is expected to follow progress.world, here 1.
    gs.world.progress.world = 1;
    startRound(gs.world, 3, 2);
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
    EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
    // The goal comes from the course that useCourse installed, plainCourse's (5880, 472).
    EXPECT_EQ(r.goalPosition, sf::Vector2f(5880.f, 472.f));
    EXPECT_EQ(r.messageText, "Toxic Mire - Round 2");
    EXPECT_FLOAT_EQ(r.messageTime, 3.f);
    // A lobby's world wins over the character's.
    r.lobby.world = 0;
    startRound(gs.world, 0, 1);
    EXPECT_EQ(r.world, 0);
    EXPECT_EQ(r.messageText, "Paradise Valley - Round 1");
}

// The first frame runs from the start position and clears the pending start (as
// DeathRestartsTheRoundAtTheEndOfTheFrame shows), so the goal is then reached in an ordinary play
// frame.
TEST_F(RoundTest, GoalOfRoundOneOpensTheRoundCompleteCard) {
    listenToEvents();
    frames(1);
    // 5870 is 10 px short of the goal's x and 480 is 8 px below its y, and that is near enough to
    // count as reaching it.
    put(5870.f, 480.f);
    frames(1);
    EXPECT_EQ(heard("finish"), 1);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
    EXPECT_EQ(gs.card.text,
              "Paradise Valley - Round 1 Complete!\n\nPress Enter or click to start Round 2 (Mini Boss).\n"
              "Press Esc to return to the menu.");
    EXPECT_TRUE(gs.card.canContinue);
    // While the card is still shown, the round has already moved on to 2, the player is back at
    // the start and the view is re-centred at (400, 300), so confirming only has to close the
    // card.
    EXPECT_EQ(gs.world.round.round, 2);
    EXPECT_EQ(at(), gs.world.round.startPosition);
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(400.f, 300.f));
    EXPECT_TRUE(isUnlocked(gs.achievements, AchFirstSteps));
    confirmMessageCard(gs);
    EXPECT_EQ(gs.screen, Screen::Playing);
    // 3 s is the same banner time that startRound sets, so confirming shows round 2's title
    // afresh.
    EXPECT_FLOAT_EQ(gs.world.round.messageTime, 3.f);
}

// Three frames on the goal with the boss not beaten keep play going in round 2; only the frame
// after bossBeaten is set completes the round and moves to round 3.
TEST_F(RoundTest, BossRoundGoalWaitsForTheBoss) {
    start(0, 2);
    sf::Vector2f goal = gs.world.round.goalPosition;
    EXPECT_EQ(goal, sf::Vector2f(5880.f, 472.f));
    put(goal.x, 480.f);
    frames(3);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.world.round.round, 2);
    gs.world.round.bossBeaten = true;
    frames(1);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
    EXPECT_EQ(gs.world.round.round, 3);
}

// Slot 1 is current, so the goal frame itself writes the next round there: zone 2 round 3 leads to
// zone 3 round 1.
TEST_F(RoundTest, TransitionSavesTheNextRoundAndEscKeepsIt) {
    gs.currentSlot = 1;
    start(2, 3);
    gs.world.round.bossBeaten = true;
    put(gs.world.round.goalPosition.x, 480.f);
    frames(1);
    SaveSlot saved = loadSlot(1);
    EXPECT_EQ(saved.zone, 3);
    EXPECT_EQ(saved.round, 1);
    // Every highestAct expected in these files equals zone × 3 + round − 1, here 3 × 3 + 1 − 1 =
    // 9.
    EXPECT_EQ(saved.highestAct, 9);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchBossBreaker));
    EXPECT_FALSE(isUnlocked(gs.achievements, AchSaviour));
    // Esc leads to the title, and the slot still holds zone 3, so leaving the card does not undo
    // the save.
    escapeMessageCard(gs);
    EXPECT_EQ(gs.screen, Screen::Title);
    EXPECT_EQ(loadSlot(1).zone, 3);
}

// Character 2, with all seven low bits of divineMask set, satisfies the divine condition (see the
// table test below), so beating zone 4's round 3 boss sets doomsdayPending instead of advancing;
// zone and round stay at 4 and 3.
TEST_F(RoundTest, LastBossWithTheDivineStonesLeadsToTheDoomsdayZone) {
    gs.world.progress.character = 2;
    gs.world.progress.divineMask = 127;
    start(4, 3);
    gs.world.round.bossBeaten = true;
    put(gs.world.round.goalPosition.x, 480.f);
    frames(1);
    EXPECT_TRUE(gs.card.doomsdayPending);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchSaviour));
    EXPECT_EQ(gs.world.round.zone, 4);
    EXPECT_EQ(gs.world.round.round, 3);
    confirmMessageCard(gs);
    EXPECT_FALSE(gs.card.doomsdayPending);
    EXPECT_EQ(gs.screen, Screen::DoomsdayZone);
}

// reachGoal is called directly here: on DebugFly it sets nothing, and in play a second call in the
// same frame adds no second finish event.
TEST_F(RoundTest, EndPortalAndGoalEndTheRoundOnlyInPlayOncePerFrame) {
    listenToEvents();
    gs.screen = Screen::DebugFly;
    prepareWorldFrame(gs);
    reachGoal(gs.world);
    EXPECT_FALSE(gs.world.round.goalReached);
    gs.screen = Screen::Playing;
    prepareWorldFrame(gs);
    reachGoal(gs.world);
    reachGoal(gs.world);
    EXPECT_EQ(heard("finish"), 1);
    // The screen changes only once endPlayFrame and applyPlayEvents have run, so reaching the goal
    // takes effect at the end of the frame.
    endPlayFrame(gs.world);
    applyPlayEvents(gs);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
}

// With makerTestActive, startRound takes the 2000-long maker course in place of the zone course,
// and its goal returns to the Maker screen with only the maker achievement, not the first-steps
// one.
TEST_F(RoundTest, MakerTestGoalReturnsToTheEditor) {
    Course mine = plainCourse();
    mine.groundLine = {{0.f, 520.f}, {2000.f, 520.f}};
    mine.goal = {1500.f, 472.f};
    gs.world.round.makerCourse = mine;
    gs.world.makerTestActive = true;
    start(2, 1);
    EXPECT_EQ(gs.world.round.courseLength, 2000.f);
    put(1500.f, 480.f);
    frames(1);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchZelkMaker));
    EXPECT_FALSE(isUnlocked(gs.achievements, AchFirstSteps));
    EXPECT_EQ(gs.screen, Screen::Maker);
}

// With a lobby world set, finish fires once even over three frames on the goal, and stayInCourse
// keeps play in round 1; clearing it sends the next frame to the Multiplayer screen with the form
// switched off and no second finish.
TEST_F(RoundTest, LobbyGoalReportsOnceAndGoesBackToTheLobby) {
    listenToEvents();
    gs.world.round.lobby.world = 0;
    gs.world.round.lobby.stayInCourse = true;  // Together: stays on the course
    start(0, 1);
    frames(1);
    put(5870.f, 480.f);
    frames(3);
    EXPECT_TRUE(gs.world.round.lobby.goalReported);
    EXPECT_EQ(heard("finish"), 1);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.world.round.round, 1);
    gs.world.round.lobby.stayInCourse = false;  // Race: back to the lobby
    gs.world.round.form.active = true;
    frames(1);
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
    EXPECT_FALSE(gs.world.round.form.active);
    EXPECT_EQ(heard("finish"), 1);
}

// The portal sits at (600, 480); standing on it does nothing while it leads nowhere for this
// character, and the flag set by taking it is cleared again by a new start.
TEST_F(RoundTest, TheCoursePortalIsTakenOncePerRoundWhileItLeadsSomewhere) {
    Course c = plainCourse();
    c.hasPortal = true;
    c.portalPosition = {600.f, 480.f};
    c.portalReturn = {600.f, 493.f};
    useCourse(c);
    gs.world.progress.stonesMask = 127;  // all Secret Stones with the first character: nowhere to go
    start(0, 1);
    frames(1);  // clear of the portal at the start: it is armed
    put(600.f, 480.f);
    frames(1);
    EXPECT_FALSE(gs.world.round.coursePortalUsed);
    // With only the mask 3 stones held, the portal now leads somewhere, and the next frame takes
    // it.
    gs.world.progress.stonesMask = 3;
    frames(1);
    EXPECT_TRUE(gs.world.round.coursePortalUsed);
    start(0, 1);
    EXPECT_FALSE(gs.world.round.coursePortalUsed);
}

// A round continued where the last one was saved, on the portal (the
// player came back from the stage there): the round plays, and the portal
// opens only after the player has left it and comes back.
TEST_F(RoundTest, APlayerWhoStartsOnAPortalIsNotSentThroughIt) {
    Course c = plainCourse();
    c.hasPortal = true;
    c.portalPosition = {600.f, 480.f};
    c.portalReturn = {600.f, 493.f};
    useCourse(c);
    gs.world.progress.stonesMask = 3;  // stones missing: the portal leads to the special stage
    start(0, 1);
    // 600, 493 is the course's portalReturn point; 30 frames there, half a second at 60 fps, do
    // not fire it, but leaving to x 800 and coming back does.
    put(600.f, 493.f);
    frames(30);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(gs.world.round.coursePortalUsed);
    put(800.f, 493.f);
    frames(1);
    put(600.f, 493.f);
    frames(1);
    EXPECT_TRUE(gs.world.round.coursePortalUsed);
    EXPECT_EQ(gs.screen, Screen::SpecialStage);
}

// Rows cover an ordinary round, a mini boss, a zone's last boss in each world, the doomsday case
// and the final zone without the divine condition, which cannot continue and keeps next zone and
// round at 4 and 3.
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
    // Each field's message carries the row's text, so a failing row can be told apart.
    for (const Case& c : cases) {
        RoundAdvance a = roundAdvance(c.world, c.zone, c.round, c.divine);
        EXPECT_EQ(a.text, c.text);
        EXPECT_EQ(a.nextZone, c.nextZone) << c.text;
        EXPECT_EQ(a.nextRound, c.nextRound) << c.text;
        EXPECT_EQ(a.canContinue, c.canContinue) << c.text;
        EXPECT_EQ(a.doomsday, c.doomsday) << c.text;
    }
}

// The condition holds only with world 0, a character other than 0 and divineMask 127; changing any
// one of these in turn (character 0, world 1 or mask 63) makes it fail.
TEST(RoundTransitions, DivineConditionNeedsAllStonesAndAWorldZeroCharacterButTheFirst) {
    struct Case {
        int world, character, divineMask;
        bool holds;
    };
    const Case cases[] = {{0, 2, 127, true}, {0, 4, 127, true}, {0, 0, 127, false},
                          {1, 2, 127, false}, {0, 2, 63, false}};
    for (const Case& c : cases) {
        // A fresh GameState for each row keeps progress from one case out of the next.
        auto gs = std::make_unique<GameState>();
        gs->world.progress.world = c.world;
        gs->world.progress.character = c.character;
        gs->world.progress.divineMask = c.divineMask;
        EXPECT_EQ(divineConditionHolds(gs->world), c.holds) << c.world << ' ' << c.character << ' ' << c.divineMask;
    }
}

}  // namespace
