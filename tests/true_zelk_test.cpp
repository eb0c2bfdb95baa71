/*
 * Tests the hidden conversation screen. It checks which dropped paths trigger it, how
 * enterTrueZelk, updateTrueZelk, advanceTrueZelk and escapeTrueZelk move its lineIndex, shownChars
 * and fade, and that handlePendingFiles opens it instead of installing. The Conversation fixture
 * enters from Playing and advances time in 0.05 s steps.
 */
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "app/inbox.h"
#include "app/screens/true_zelk.h"

struct TriggerCase {
    const char* path;
    bool trigger;
};

class TrueZelkTrigger : public testing::TestWithParam<TriggerCase> {};

// Only the last path component counts, and case, spaces, hyphens, underscores, a trailing slash
// and the extension are all ignored. A folder named Zelkland2 higher up, another number, or no
// number at all does not match.
TEST_P(TrueZelkTrigger, MatchesTheLastPathComponentLoosely) {
    EXPECT_EQ(isTrueZelkTrigger(GetParam().path), GetParam().trigger) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrueZelkTrigger,
    testing::Values(TriggerCase{"/home/a/Zelkland 2", true}, TriggerCase{"/home/a/Zelkland 2/", true},
                    TriggerCase{"C:\\Games\\Zelk-land_2.zip", true},
                    TriggerCase{"/x/ZELKLAND2.zelkmod", true},
                    TriggerCase{"/zelkland2/readme.txt", false},
                    TriggerCase{"/x/Zelkland 3.zip", false}, TriggerCase{"/x/zelkland.zip", false},
                    TriggerCase{"", false}, TriggerCase{"///", false}));

class Conversation : public testing::Test {
protected:
    GameState gs;
    void SetUp() override {
        gs.screen = Screen::Playing;
        enterTrueZelk(gs);
    }
    void run(float seconds) {
        // Each step adds 0.05 s, so run(2.7f) makes about 54 updates.
        for (float t = 0.f; t < seconds; t += 0.05f) updateTrueZelk(gs, 0.05f);
    }
};

TEST_F(Conversation, StartsAfterTheOpeningAndTypesItself) {
    EXPECT_EQ(gs.screen, Screen::TrueZelk);
    advanceTrueZelk(gs);  // nothing before the first line
    EXPECT_EQ(gs.trueZelk.lineIndex, -1);
    run(2.7f);
    EXPECT_EQ(gs.trueZelk.lineIndex, 0);
    run(0.1f);
    EXPECT_GT(gs.trueZelk.shownChars, 0.f);
}

// The first advance completes a half-typed line to its full length. Only the next advance moves to
// the following line, with typing restarting at 0.
TEST_F(Conversation, AdvanceFinishesATypingLineBeforeMovingOn) {
    run(2.7f);
    gs.trueZelk.lineIndex = 1;
    gs.trueZelk.shownChars = 5.f;
    advanceTrueZelk(gs);
    EXPECT_EQ(gs.trueZelk.lineIndex, 1);
    EXPECT_EQ(gs.trueZelk.shownChars, float(trueZelkLine(1).size()));
    advanceTrueZelk(gs);
    EXPECT_EQ(gs.trueZelk.lineIndex, 2);
    EXPECT_EQ(gs.trueZelk.shownChars, 0.f);
}

TEST_F(Conversation, TheLastLineFadesBackToThePausedGame) {
    run(2.7f);
    gs.trueZelk.lineIndex = 12;
    gs.trueZelk.shownChars = 100.f;
    advanceTrueZelk(gs);
    EXPECT_EQ(gs.trueZelk.fade, 0.f);
    advanceTrueZelk(gs);  // no advancing during the fade
    EXPECT_EQ(gs.trueZelk.lineIndex, 12);
    run(1.9f);
    EXPECT_EQ(gs.screen, Screen::TrueZelk);
    run(0.2f);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_TRUE(gs.paused);
}

TEST_F(Conversation, EscStartsTheFadeAtOnce) {
    escapeTrueZelk(gs);
    EXPECT_EQ(gs.trueZelk.fade, 0.f);
}

TEST(DroppedFiles, TheSecondWorldOpensTheConversationInsteadOfInstalling) {
    GameState gs;
    gs.pendingDroppedFiles = {"/home/me/Zelk-land_2.zip"};
    handlePendingFiles(gs);
    EXPECT_EQ(gs.screen, Screen::TrueZelk);
    EXPECT_TRUE(gs.pendingDroppedFiles.empty());
    // The toast timer stays at 0, so no install notice is raised.
    EXPECT_EQ(gs.toastTimer, 0.f);
}
