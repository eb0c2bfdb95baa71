/*
 * Checks the boss rules that need no whole fight: which boss each world, zone and round gets, with
 * its title, points and height; the speed factor and the half-health test; how a round start
 * resets the fight; when the arena locks and the boss arrives; and how a touch counts as a hit on
 * the boss or a hurt to the player. BossHitTest puts a boss in a long rest on the floor and calls
 * updateBoss directly, so each case sees only the touch it sets up.
 */
#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"

namespace {

// ---- Which boss, its title and hit points --------------------------------

struct TableCase {
    int world, zone, round;
    BossKind kind;
    const char* title;
    int hitPoints;
    float baseHeight;
};

class BossTable : public ::testing::TestWithParam<TableCase> {};

// Runs four lookups for one world, zone and round. Round 2 gets a mini boss and round 3 a boss.
// Worlds 0 and 1 differ in the drone's points, the final boss's points and the name in the titles.
TEST_P(BossTable, KindTitleHitPointsAndHeight) {
    const TableCase& c = GetParam();
    EXPECT_EQ(bossKindFor(c.world, c.zone, c.round), c.kind);
    EXPECT_EQ(bossTitle(c.world, c.zone, c.round), c.title);
    EXPECT_EQ(bossMaxHitPoints(c.world, c.zone, c.round), c.hitPoints);
    // The heights are compared for exact equality, so the table must give these exact values.
    EXPECT_EQ(bossBaseHeight(c.world, c.zone, c.round), c.baseHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BossTable,
    ::testing::Values(
        TableCase{0, 0, 2, BossKind::PropellerBot, "MINI BOSS: PROPELLER BOT", 6, 250.f},
        TableCase{0, 1, 2, BossKind::LaserDrone, "MINI BOSS: LASER DRONE", 7, 220.f},  // the faster drone
        TableCase{1, 1, 2, BossKind::LaserDrone, "MINI BOSS: LASER DRONE", 6, 220.f},
        TableCase{1, 2, 2, BossKind::PufferBot, "MINI BOSS: PUFFER BOT", 6, 250.f},
        TableCase{0, 3, 2, BossKind::FlameSpinner, "MINI BOSS: FLAME SPINNER", 6, 250.f},
        TableCase{1, 4, 2, BossKind::NovaSentinel, "MINI BOSS: NOVA SENTINEL", 8, 250.f},
        TableCase{0, 0, 3, BossKind::HoverPod, "BOSS: LT - HOVER POD", 8, 300.f},
        TableCase{1, 0, 3, BossKind::HoverPod, "BOSS: TR - HOVER POD", 8, 300.f},
        TableCase{1, 1, 3, BossKind::NeonMech, "BOSS: TR - NEON MECH", 8, 300.f},
        TableCase{0, 2, 3, BossKind::Submarine, "BOSS: LT - SUBMARINE", 8, 300.f},
        TableCase{1, 3, 3, BossKind::MagmaDriller, "BOSS: TR - MAGMA DRILLER", 8, 300.f},
        TableCase{0, 4, 3, BossKind::EclipseEngine, "FINAL BOSS: LT - ECLIPSE ENGINE", 7, 300.f},  // gentler
        TableCase{1, 4, 3, BossKind::EclipseEngine, "FINAL BOSS: TR - ECLIPSE ENGINE", 10, 300.f}));

// The factor grows by 0.12 for each point lost. 8 of 8 gives 1. 1 of 8 has lost 7 points, so the
// factor is 1 + 7 × 0.12 = 1.84.
TEST(BossSpeed, EveryLostPointMakesItTwelvePercentFaster) {
    BossState b;
    b.maxHitPoints = 8;
    b.hitPoints = 8;
    EXPECT_FLOAT_EQ(bossSpeedFactor(b), 1.f);
    b.hitPoints = 1;
    EXPECT_FLOAT_EQ(bossSpeedFactor(b), 1.84f);
    // Half health by whole-number halves: 4 of 8, 3 of 7.
    b.hitPoints = 5;
    EXPECT_FALSE(bossHalfHealth(b));
    b.hitPoints = 4;
    EXPECT_TRUE(bossHalfHealth(b));
    b.maxHitPoints = 7;
    EXPECT_FALSE(bossHalfHealth(b));
    b.hitPoints = 3;
    EXPECT_TRUE(bossHalfHealth(b));
}

// ---- Round start, arrival and the arena lock -----------------------------

TEST_F(BossTest, RoundStartResetsTheFightWithFullHitPoints) {
    start(0, 1, 2);
    enterArena();
    // The fight is first left in a changed state, with points down and a leftover rock shot,
    // before the same round is started again.
    boss().hitPoints = 2;
    boss().shots.rocks.push_back({});
    start(0, 1, 2);
    EXPECT_EQ(boss().phase, BossPhase::None);
    // World 0, zone 1, round 2 is the faster drone: 7 points and the faster flag set.
    EXPECT_EQ(boss().hitPoints, 7);
    EXPECT_TRUE(boss().faster);
    EXPECT_TRUE(boss().shots.rocks.empty());
    EXPECT_FALSE(gs.world.round.bossBeaten);
}

TEST_F(BossTest, ArenaLocksPastItsLeftEdgeAndTheBossArrives) {
    start(0, 0, 2);
    // At 100 px past the left edge the arena stays open, and at 101 px it locks, so the lock point
    // lies between the two.
    put(kArenaLeft + 100.f, kStand);
    frames(1);
    EXPECT_FALSE(gs.world.round.arenaLocked);
    EXPECT_EQ(boss().phase, BossPhase::None);
    put(kArenaLeft + 101.f, kStand);
    frames(1);
    EXPECT_TRUE(gs.world.round.arenaLocked);
    EXPECT_EQ(boss().phase, BossPhase::Arriving);
    // The boss appears 100 px beyond the arena's right edge, at height 80.
    EXPECT_EQ(boss().position, sf::Vector2f(kArenaRight + 100.f, 80.f));
    EXPECT_EQ(gs.world.round.dialogueTime, 0.f);  // a mini boss says nothing
    // The player can no longer leave the arena to the left.
    put(kArenaLeft - 200.f, kStand);
    frames(1);
    // The player is pushed back until its body's left side meets the arena edge, so its centre
    // sits at the edge plus the body radius.
    EXPECT_FLOAT_EQ(at().x, kArenaLeft + gs.world.player.body.radius);
    // It flies to the arena's middle at its hovering height, then patrols.
    frames(60 * 3);
    EXPECT_EQ(boss().phase, BossPhase::Patrol);
}

TEST_F(BossTest, RoundThreeBossSaysItsZoneLineOnArrival) {
    start(1, 2, 3);
    enterArena();
    EXPECT_EQ(gs.world.round.dialogueText, "Tr: Welcome to the Frozen Depths!\nHope you don't mind the cold!");
    // On arrival, the round 3 boss's line for this zone is shown, and it stays up for 3.5 s.
    EXPECT_FLOAT_EQ(gs.world.round.dialogueTime, 3.5f);
}

TEST_F(BossTest, RoundOneHasNoBoss) {
    // Even 300 px into the arena and after 30 frames, round 1 neither locks nor brings a boss.
    start(0, 0, 1);
    put(kArenaLeft + 300.f, kStand);
    frames(30);
    EXPECT_FALSE(gs.world.round.arenaLocked);
    EXPECT_EQ(boss().phase, BossPhase::None);
}

// ---- Hitting the boss ------------------------------------------------------

// The boss resting on the floor in the middle of the arena, 1 s into a long
// rest, the player touching it as the case says.
class BossHitTest : public BossTest {
protected:
    // The boss's centre at rest, 40 px above the 520 floor.
    const sf::Vector2f bossAt{5600.f, 480.f};
    void SetUp() override {
        BossTest::SetUp();
        start(1, 0, 3);
        enterArena();
        BossState& b = boss();
        b.phase = BossPhase::Resting;
        b.phaseTime = 1.f;
        // The 100 s rest keeps the boss resting through every touch. Clearing invulnerability
        // makes each hurt show in the hearts.
        b.restTime = 100.f;
        b.position = bossAt;
        gs.world.round.invulnerableTime = 0.f;
    }
    // One boss step with the player at `offset` from the boss.
    void touch(sf::Vector2f offset, float vy) {
        // Only the boss update runs, not a whole play step, so the player moves only by what
        // updateBoss itself changes.
        put(bossAt.x + offset.x, bossAt.y + offset.y, vy);
        updateBoss(gs.world);
    }
};

TEST_F(BossHitTest, FallingOntoItCostsAPointAndBounces) {
    listenForBossHits();
    // 50 px above the centre and falling at 300 px/s, the player costs the boss one point and
    // starts a 1 s cooldown. The player bounces up at 450 px/s, keeps all hearts, and the script
    // hears one bosshit.
    touch({10.f, -50.f}, 300.f);
    EXPECT_EQ(boss().hitPoints, 7);
    EXPECT_FLOAT_EQ(boss().hitCooldown, 1.f);
    EXPECT_EQ(gs.world.player.velocityY, -450.f);
    EXPECT_EQ(gs.world.round.hearts, 3);
    EXPECT_EQ(bossHitsHeard(), 1);
}

TEST_F(BossHitTest, ASecondFallWithinTheCooldownBouncesForNothing) {
    touch({0.f, -50.f}, 300.f);
    // A 0.5 s step leaves part of the 1 s cooldown, so this fall only bounces. A further 0.6 s
    // step takes the total past 1 s, so the third fall counts.
    gs.dt = gs.world.dt = 0.5f;
    touch({0.f, -50.f}, 300.f);
    EXPECT_EQ(boss().hitPoints, 7);
    EXPECT_EQ(gs.world.player.velocityY, -450.f);
    EXPECT_EQ(gs.world.round.hearts, 3);
    // Once the cooldown has run out, the next fall counts again.
    gs.dt = gs.world.dt = 0.6f;
    touch({0.f, -50.f}, 300.f);
    EXPECT_EQ(boss().hitPoints, 6);
}

TEST_F(BossHitTest, InAFormEveryTouchIsAHit) {
    gs.world.round.form.active = true;
    // With a form active, a side touch with no fall still costs the boss a point and bounces the
    // player.
    touch({-50.f, 10.f}, 0.f);
    EXPECT_EQ(boss().hitPoints, 7);
    EXPECT_EQ(gs.world.player.velocityY, -450.f);
}

TEST_F(BossHitTest, SideTouchHurtsOnlyOnceTheCooldownHasRunOut) {
    // A side touch while hitCooldown is above zero costs nothing. At zero it costs the player a
    // heart and leaves the boss's points alone.
    boss().hitCooldown = 0.5f;
    touch({-55.f, 15.f}, 0.f);
    EXPECT_EQ(gs.world.round.hearts, 3);
    EXPECT_EQ(boss().hitPoints, 8);
    boss().hitCooldown = 0.f;
    touch({-55.f, 15.f}, 0.f);
    EXPECT_EQ(gs.world.round.hearts, 2);
    EXPECT_EQ(boss().hitPoints, 8);
}

TEST_F(BossHitTest, RisingIntoItFromBelowIsNotAHit) {
    // Touching the boss from 50 px below while moving up costs the player a heart and the boss
    // nothing.
    touch({0.f, 50.f}, -300.f);
    EXPECT_EQ(boss().hitPoints, 8);
    EXPECT_EQ(gs.world.round.hearts, 2);
    // Falling, but not more than 12 px above its centre, is a hurt too.
    gs.world.round.invulnerableTime = 0.f;
    touch({60.f, -11.f}, 200.f);
    EXPECT_EQ(boss().hitPoints, 8);
    EXPECT_EQ(gs.world.round.hearts, 1);
}

TEST_F(BossHitTest, UntouchableWhileArrivingLowOrAboutToStomp) {
    struct Case {
        int phase;
        float phaseTime;
        float y;
    };
    // Each row gives a phase, a time into it and a height at which the boss must not be touchable:
    // arriving, resting sunk to 560, 0.5 s underground, early in the stomp wait and follow, and
    // defeated.
    const Case cases[] = {{BossPhase::Arriving, 1.f, 480.f},    {BossPhase::Resting, 1.f, 560.f},
                          {BossPhase::Underground, 0.5f, 480.f}, {BossPhase::StompWait, 0.1f, 480.f},
                          {BossPhase::StompFollow, 0.3f, 480.f}, {BossPhase::Defeated, 0.5f, 480.f}};
    for (const Case& c : cases) {
        boss().phase = c.phase;
        boss().phaseTime = c.phaseTime;
        boss().position.y = c.y;
        EXPECT_FALSE(bossTouchable(boss())) << bossPhaseName(c.phase);
    }
    boss().phase = BossPhase::StompFollow;
    boss().phaseTime = 0.36f;
    boss().position.y = 480.f;
    // At 0.36 s into the stomp follow the boss is touchable, so the limit lies between 0.3 s and
    // 0.36 s.
    EXPECT_TRUE(bossTouchable(boss()));
}

}  // namespace
