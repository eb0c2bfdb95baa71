/*
 * Tests hurting, dying, falling out, gems and air under water, using RoundTest and an AirTest
 * fixture whose course has water at y 300 and one air vent. Some tests call hurtPlayer,
 * collectGems or updateAir directly with a chosen time step, so timings come out exact; others run
 * whole stepPlay frames to see what a frame does. Drowning checks the countdown number and swell
 * as pure functions of the air left. The last test sets the placing screen's stepPlacing against
 * the play frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "play_step.h"
#include "game/round/gems_air.h"
#include "round_fixture.h"

namespace {

// The first hit sets 1.5 s of invulnerability and an upward velocity of −350, so the second hit in
// the same frame takes no heart and says no hurt.
TEST_F(RoundTest, TwoHitsInOneFrameCostOneHeart) {
    listenToEvents();
    hurtPlayer(gs.world);
    hurtPlayer(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 2);
    EXPECT_FLOAT_EQ(gs.world.round.invulnerableTime, 1.5f);
    EXPECT_FLOAT_EQ(gs.world.player.velocityY, -350.f);
    EXPECT_EQ(heard("hurt"), 1);
    EXPECT_FALSE(gs.world.round.dead);
    // Invulnerability runs out with play; then the next hit counts.
    frames(89);
    // 89 frames are 89/60 ≈ 1.483 s, still under 1.5, so this hit is ignored; two more frames
    // reach 91/60 ≈ 1.517 s and the next hit counts.
    hurtPlayer(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 2);
    frames(2);
    hurtPlayer(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 1);
}

// An active form, a charging form and the DebugFly screen after prepareWorldFrame are tried in
// turn, and none of them takes a heart or starts invulnerability.
TEST_F(RoundTest, FormsAndThePlacingScreenBlockHurts) {
    gs.world.round.form.active = true;
    hurtPlayer(gs.world);
    gs.world.round.form.active = false;
    gs.world.round.form.charging = true;
    hurtPlayer(gs.world);
    gs.world.round.form.charging = false;
    gs.screen = Screen::DebugFly;
    prepareWorldFrame(gs);
    hurtPlayer(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 3);
    EXPECT_EQ(gs.world.round.invulnerableTime, 0.f);
}

// oneHit takes all hearts at once and marks the death, and like any last heart it says no hurt
// event.
TEST_F(RoundTest, OneHitModKillsWithoutTheHurtEvent) {
    listenToEvents();
    gs.world.round.modRules.oneHit = true;
    hurtPlayer(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 0);
    EXPECT_TRUE(gs.world.round.dead);
    EXPECT_EQ(heard("hurt"), 0);
}

// One heart and a queued point of damage kill within the frame; by the frame's end the same zone
// and round restart, with hearts and gems reset, bombs cleared, the player at the start and
// startPending set.
TEST_F(RoundTest, DeathRestartsTheRoundAtTheEndOfTheFrame) {
    listenToEvents();
    start(2, 2);
    frames(1);
    put(900.f, 495.f);
    gs.world.round.gems = 12;
    gs.world.round.hearts = 1;
    gs.world.objects.bombs.push_back({{50.f, 50.f}, 0.f});
    gs.world.script.queuedDamage = 1;  // applied as one ordinary hit during the frame
    // The start event from the first frame is cleared, so the count below sees only the restart's.
    gs.world.script.sayLog.clear();
    frames(1);
    EXPECT_EQ(gs.world.round.zone, 2);
    EXPECT_EQ(gs.world.round.round, 2);
    EXPECT_EQ(gs.world.round.hearts, 3);
    EXPECT_EQ(gs.world.round.gems, 0);
    EXPECT_EQ(at(), gs.world.round.startPosition);
    EXPECT_TRUE(gs.world.objects.bombs.empty());
    EXPECT_TRUE(gs.world.round.startPending);
    EXPECT_EQ(heard("hurt"), 0);  // the last heart went
    // The start event of the restarted round fires on the following frame, which also clears
    // startPending.
    frames(1);
    EXPECT_FALSE(gs.world.round.startPending);
    EXPECT_EQ(heard("start"), 1);
}

// The ground drops to 900 between x 801 and 1000; the player placed at y 701 over that pit falls
// out and loses a heart although invulnerableTime is 1.
TEST_F(RoundTest, FallingOutCostsAHeartEvenWhileInvulnerable) {
    Course pit = plainCourse();
    pit.groundLine = {{0, 520}, {800, 520}, {801, 900}, {1000, 900}, {1001, 520}, {6000, 520}};
    useCourse(pit);
    start(0, 1);
    gs.world.round.invulnerableTime = 1.f;
    put(900.f, 701.f);
    gs.world.player.lastSafePosition = {800.f, 495.f};
    frames(1);
    EXPECT_EQ(gs.world.round.hearts, 2);
}

// All three gems lie within touch range of (150, 495), so one call takes them all: 23 + 3 = 26
// passes 25 once, bringing one heart back to 3 with a 1.8 s message.
TEST_F(RoundTest, HeartComesBackAtEvery25GemsUpToThree) {
    gs.world.round.hearts = 2;
    gs.world.round.gems = 23;
    gs.world.round.gemList = {{{150.f, 495.f}, false}, {{150.f, 480.f}, false}, {{150.f, 470.f}, false}};
    put(150.f, 495.f);
    collectGems(gs.world);
    EXPECT_EQ(gs.world.round.gems, 26);
    EXPECT_EQ(gs.world.round.hearts, 3);  // at 25 only
    EXPECT_EQ(gs.world.round.messageText, "25 gems - a heart came back!");
    EXPECT_FLOAT_EQ(gs.world.round.messageTime, 1.8f);
    for (const Gem& g : gs.world.round.gemList) EXPECT_TRUE(g.collected);

    // Full hearts: the 50th gem brings nothing and says nothing.
    gs.world.round.gems = 49;
    gs.world.round.messageText.clear();
    gs.world.round.gemList = {{{150.f, 495.f}, false}};
    // The 50th gem with hearts already at 3.
    collectGems(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 3);
    EXPECT_TRUE(gs.world.round.messageText.empty());
}

// With doubleGems each gem counts 2: stepping from 24 to 26 passes over 25 and brings no heart,
// while 48 to 50 lands on 50 and does.
TEST_F(RoundTest, DoubleGemsStepOverTheHeartAt25) {
    gs.world.round.modRules.doubleGems = true;
    gs.world.round.hearts = 1;
    gs.world.round.gems = 24;
    gs.world.round.gemList = {{{150.f, 495.f}, false}};
    put(150.f, 495.f);
    collectGems(gs.world);
    EXPECT_EQ(gs.world.round.gems, 26);
    EXPECT_EQ(gs.world.round.hearts, 1);
    gs.world.round.gems = 48;
    gs.world.round.gemList = {{{150.f, 495.f}, false}};
    collectGems(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 2);
}

TEST_F(RoundTest, GemsAreTakenOnTouchOnceWithTheirEventAndAchievement) {
    listenToEvents();
    gs.world.round.gems = 74;
    // The touch test: 12 + 25 px.
    gs.world.round.gemList = {{{136.9f, 495.f}, false}, {{137.1f, 495.f}, false}};
    // From x 100, gem 0 is 36.9 px away, inside 12 + 25, and gem 1 at 37.1 px is outside; the
    // second call finds gem 0 already taken, so the count goes from 74 only to 75.
    put(100.f, 495.f);
    collectGems(gs.world);
    collectGems(gs.world);
    // The gem event and the achievement for reaching 75 appear only after applyPlayEvents.
    applyPlayEvents(gs);
    EXPECT_TRUE(gs.world.round.gemList[0].collected);
    EXPECT_FALSE(gs.world.round.gemList[1].collected);
    EXPECT_EQ(gs.world.round.gems, 75);
    EXPECT_EQ(heard("gem"), 1);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchGemHoarder));
}

// Water at y 300; the player 25 px round.
class AirTest : public RoundTest {
protected:
    // Runs the base setup, then installs the watery course with a vent at (1000, 520) and starts
    // round 0-1 again so the round picks them up.
    void SetUp() override {
        RoundTest::SetUp();
        Course c = plainCourse();
        c.waterLevel = 300.f;
        c.airVents = {{1000.f, 520.f}};
        useCourse(c);
        start(0, 1);
    }
};

// With the surface at 300, 307.4 is not under and 307.6 is, so the line lies near 7.5 px below the
// surface.
TEST_F(AirTest, HeadUnderWaterIsBelowALineThroughTheUpperBody) {
    put(500.f, 307.4f);
    EXPECT_FALSE(headUnderWater(gs.world));
    put(500.f, 307.6f);
    EXPECT_TRUE(headUnderWater(gs.world));
}

// Under water air drains at 1 per second (30 to 29.5 in 0.5 s); a charging form, being out of the
// water at y 200, or infiniteAir, even for 5 s under water, all leave it at 30.
TEST_F(AirTest, AirRunsDownUnderWaterAndRefillsOutOfItOrInAForm) {
    put(500.f, 400.f);
    updateAir(gs.world, 0.5f);
    EXPECT_FLOAT_EQ(gs.world.round.air, 29.5f);
    gs.world.round.form.charging = true;
    updateAir(gs.world, 0.5f);
    EXPECT_FLOAT_EQ(gs.world.round.air, 30.f);
    gs.world.round.form.charging = false;
    updateAir(gs.world, 0.5f);
    put(500.f, 200.f);
    updateAir(gs.world, 0.5f);
    EXPECT_FLOAT_EQ(gs.world.round.air, 30.f);
    gs.world.round.modRules.infiniteAir = true;
    put(500.f, 400.f);
    updateAir(gs.world, 5.f);
    EXPECT_FLOAT_EQ(gs.world.round.air, 30.f);
}

// A 0.1 s step with 0.05 air left runs out: one heart goes despite invulnerability, air refills to
// 30, the player returns to lastSafePosition with vertical and dash speed zeroed, and a 2 s
// message shows.
TEST_F(AirTest, RunningOutOfAirCostsOneHeartDespiteInvulnerability) {
    put(500.f, 400.f);
    gs.world.player.lastSafePosition = {450.f, 495.f};
    gs.world.player.dashSpeed = 300.f;
    gs.world.round.air = 0.05f;
    gs.world.round.invulnerableTime = 1.f;
    updateAir(gs.world, 0.1f);
    EXPECT_EQ(gs.world.round.hearts, 2);
    EXPECT_FLOAT_EQ(gs.world.round.air, 30.f);
    EXPECT_EQ(at(), sf::Vector2f(450.f, 495.f));
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
    EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.world.round.messageText, "You ran out of air!");
    EXPECT_FLOAT_EQ(gs.world.round.messageTime, 2.f);
}

TEST_F(AirTest, VentsBlowBubblesThatCanBeBreathedOnceRisen) {
    // 31 steps of 0.125 s make 3.875 s, too soon for a bubble; the 32nd reaches 4 s, and the vent
    // blows one 6 px above itself, at y 514.
    for (int i = 0; i < 31; ++i) updateAir(gs.world, 0.125f);
    EXPECT_TRUE(gs.world.round.bubbles.empty());
    updateAir(gs.world, 0.125f);  // 4 s
    ASSERT_EQ(gs.world.round.bubbles.size(), 1u);
    EXPECT_EQ(gs.world.round.bubbles[0].position, sf::Vector2f(1000.f, 514.f));
    // Touching it too young does nothing.
    put(1000.f, 514.f);
    gs.world.round.air = 8.f;
    updateAir(gs.world, 0.5f);
    ASSERT_EQ(gs.world.round.bubbles.size(), 1u);
    EXPECT_FALSE(isUnlocked(gs.achievements, AchDeepBreath));
    // Risen past 1.2 s and within radius + 16 px: breathed.
    gs.world.round.bubbles[0].age = 1.2f;
    gs.world.round.bubbles[0].position = {1040.f, 514.f};
    gs.world.round.air = 8.f;
    updateAir(gs.world, 0.f);
    applyPlayEvents(gs);
    EXPECT_TRUE(gs.world.round.bubbles.empty());
    EXPECT_FLOAT_EQ(gs.world.round.air, 30.f);
    EXPECT_FLOAT_EQ(gs.world.round.gaspTime, 0.8f);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchDeepBreath));
}

TEST_F(AirTest, BubblesRiseAndBurstAtTheSurface) {
    gs.world.round.bubbles = {{{1000.f, 330.f}, 1.3f}, {{1200.f, 400.f}, 19.95f}};
    put(100.f, 200.f);
    updateAir(gs.world, 0.1f);
    ASSERT_EQ(gs.world.round.bubbles.size(), 1u);  // the old one is gone
    EXPECT_NEAR(gs.world.round.bubbles[0].position.y, 325.5f, 1e-4f);
    EXPECT_NEAR(gs.world.round.bubbles[0].position.x, 1000.f + 1.2f * std::sin(1.4f * 3.f), 1e-4f);
    for (int i = 0; i < 4; ++i) updateAir(gs.world, 0.1f);  // 307.5: within 10 px of the surface
    EXPECT_TRUE(gs.world.round.bubbles.empty());
}

// The numbers fit ceil(air / 2) − 1 kept at 0 or above; the scale fits 1 + 0.25 × (1 − d / 0.4)
// for d under 0.4 s below an even whole number, so 11.99 (d 0.01) gives 1.24375 and 9.8 (d 0.2)
// gives 1.125.
TEST(Drowning, CountdownNumberAndSwell) {
    struct Case {
        float air;
        int number;
        float scale;
    };
    const Case cases[] = {{11.99f, 5, 1.24375f}, {11.f, 5, 1.f},     {10.f, 4, 1.f},  {9.8f, 4, 1.125f},
                          {8.f, 3, 1.f},         {2.f, 0, 1.f},      {1.9f, 0, 1.1875f}, {0.1f, 0, 1.f},
                          {-0.5f, 0, 1.f}};
    for (const Case& c : cases) {
        EXPECT_EQ(drowningNumber(c.air), c.number) << c.air;
        EXPECT_NEAR(drowningScale(c.air), c.scale, 1e-3f) << c.air;
    }
}

}  // namespace

namespace {

// On DebugFly stepPlay does nothing, while stepPlacing runs invulnerability, the crawler's clock
// and the falling bomb, yet hurts nobody, takes no gem and leaves the start pending.
TEST_F(RoundTest, ThePlacingScreenRunsTheObjectsButNotThePlay) {
    Course c = plainCourse();
    c.hazards = {{300.f, 520.f, 0.f}};
    c.gems = {{300.f, 480.f}};
    c.badniks = {{BadnikKind::Crawler, 600.f, 506.f}};
    useCourse(c);
    start(0, 1);
    gs.screen = Screen::DebugFly;
    prepareWorldFrame(gs);
    gs.world.objects.bombs.push_back({{300.f, 100.f}, 0.f});
    gs.world.round.invulnerableTime = 1.f;
    put(300.f, 480.f);  // in the hazard, on the gem
    frames(1);          // the play frame does nothing here
    stepPlacing(gs);
    EXPECT_LT(gs.world.round.invulnerableTime, 1.f);
    EXPECT_GT(gs.world.objects.badniks[0].clock, 0.f);
    EXPECT_GT(gs.world.objects.bombs[0].position.y, 100.f);
    EXPECT_EQ(gs.world.round.hearts, 3);
    EXPECT_FALSE(gs.world.round.gemList[0].collected);
    EXPECT_TRUE(gs.world.round.startPending);
}

}  // namespace
