/*
 * Checks how Crawler and Buzzer badniks move, touch the player, count stomps and fire shots, and
 * how those shots are removed. Most tests add badniks with addBadnik to the fixture's flat round
 * and place the player with put or placePlayer. They then run updateBadniks, or updateBuzzerShots
 * for shots, for one or more frames and read badnik, heart, velocity and particle state. The stomp
 * counter and its saved copy are only read after applyPlayEvents has handled the same frame.
 * Positions are predicted from the motion the tests repeat: a Crawler swings 80·sin(clock·0.75)
 * round its home, and a Buzzer swings 110·sin(clock·0.9) and bobs 12·sin(clock·3).
 */
#include <cmath>

#include "achievements/achievements.h"
#include "app/unlocks.h"
#include "app/play_events.h"
#include "objects_fixture.h"

namespace {

// Where a Crawler at home x 500 on the flat course stands after one frame.
sf::Vector2f crawlerAfterOneFrame() {
    // The badnik's clock starts at 0 and one 1/60 s frame takes it to 1/60, so x is 500 +
    // 80·sin(0.0125), about 501.0.
    float x = 500.f + 80.f * std::sin((1.f / 60.f) * 0.75f);
    // On the flat course a Crawler stands 14 px above the ground line at 520.
    return {x, 520.f - 14.f};
}

// One contact case holds where the player is relative to the moved Crawler, its fall speed and
// form flags, and the expected breakage, hearts left and vertical speed after the frame.
struct ContactCase {
    const char* name;
    sf::Vector2f offset;  // player centre relative to the badnik
    // Positive means falling: the stomp cases use 200, while RisingPastItsTop, at the same offset
    // with -100, is hurt instead.
    float velocityY;
    bool active, charging;
    bool broken;
    int hearts;
    // Expected to be -400 after a bounce, -350 after a hurt, or the speed set by put when neither
    // happens.
    float velocityAfter;
};

class BadnikContactTest : public ObjectsTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(BadnikContactTest, StompSideAndBelow) {
    const ContactCase& c = GetParam();
    addBadnik(gs.world, BadnikKind::Crawler, {500.f, 506.f}, 0.f);
    // Offsets are added to where the Crawler will stand after this frame's update, not to its
    // home, so contact is judged against the moved badnik.
    put(crawlerAfterOneFrame() + c.offset, c.velocityY);
    gs.world.round.form.active = c.active;
    gs.world.round.form.charging = c.charging;
    updateBadniks(gs.world);
    // The stomp counter checked below only changes once applyPlayEvents has handled the frame.
    applyPlayEvents(gs);
    EXPECT_EQ(!gs.world.objects.badniks[0].alive, c.broken);
    EXPECT_EQ(hearts(), c.hearts);
    EXPECT_FLOAT_EQ(gs.world.player.velocityY, c.velocityAfter);
    EXPECT_EQ(gs.achievements.stomps, c.broken ? 1 : 0);
    // A break leaves particles behind and a non-break leaves none.
    EXPECT_EQ(gs.world.objects.particles.empty(), !c.broken);
}

// A stomp needs the player falling and between 3.5 and 4.5 px above centre: -4.5 breaks with a
// -400 bounce and -3.5 hurts. Side contact reaches 35 px but not 41. With a form active or
// charging, the badnik breaks without a bounce, so the speed stays 0. A falling stomp in a form
// still bounces.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BadnikContactTest,
    ::testing::Values(ContactCase{"FallingOntoIt", {0.f, -30.f}, 200.f, false, false, true, 3, -400.f},
                      ContactCase{
                          "FallingJustAboveCentre", {0.f, -4.5f}, 200.f, false, false, true, 3, -400.f},
                      ContactCase{"FallingButNotAbove", {0.f, -3.5f}, 200.f, false, false, false, 2, -350.f},
                      ContactCase{"RunningIntoItsSide", {-35.f, 0.f}, 0.f, false, false, false, 2, -350.f},
                      ContactCase{"JumpingUpFromBelow", {0.f, 30.f}, -300.f, false, false, false, 2, -350.f},
                      ContactCase{"RisingPastItsTop", {0.f, -30.f}, -100.f, false, false, false, 2, -350.f},
                      ContactCase{"FormSideBreaksNoBounce", {-35.f, 0.f}, 0.f, true, false, true, 3, 0.f},
                      ContactCase{"ChargingBreaksNoBounce", {0.f, 30.f}, 0.f, false, true, true, 3, 0.f},
                      ContactCase{"FormStompStillBounces", {0.f, -30.f}, 200.f, true, false, true, 3, -400.f},
                      ContactCase{"OutOfReach", {-41.f, 0.f}, 0.f, false, false, false, 3, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

// With dt 1 the clock reaches 1 in one update. The Crawler ends at x 520 + 80·sin(0.75), about
// 574.5, on the slope that rises between x 500 and 700, still 14 px above groundHeightAt there.
// The Buzzer ends near (986.2, 301.7).
TEST_F(ObjectsTest, CrawlerWalksTheGroundLineAndBuzzerHovers) {
    Course c = flatCourse();
    c.groundLine = {{0.f, 520.f}, {500.f, 520.f}, {700.f, 420.f}, {3000.f, 420.f}};
    load(c, 0, 1, 1);
    addBadnik(gs.world, BadnikKind::Crawler, {520.f, 506.f}, 0.f);
    addBadnik(gs.world, BadnikKind::Buzzer, {900.f, 300.f}, 0.f);
    // The player is parked far from both badniks so neither contact nor shooting affects the
    // result.
    put({2000.f, 100.f});
    gs.dt = gs.world.dt = 1.f;
    updateBadniks(gs.world);
    const Badnik& crawler = gs.world.objects.badniks[0];
    EXPECT_NEAR(crawler.position.x, 520.f + 80.f * std::sin(0.75f), 1e-3f);
    EXPECT_NEAR(crawler.position.y, groundHeightAt(c.groundLine, crawler.position.x) - 14.f, 1e-3f);
    const Badnik& buzzer = gs.world.objects.badniks[1];
    EXPECT_NEAR(buzzer.position.x, 900.f + 110.f * std::sin(0.9f), 1e-3f);
    EXPECT_NEAR(buzzer.position.y, 300.f + 12.f * std::sin(3.f), 1e-3f);
}

// After a stomp the broken Crawler stays in the list and keeps its position over 30 more frames.
// It costs no heart even with the player at (500, 495) on its home.
TEST_F(ObjectsTest, BrokenBadniksStayInTheListAndStopMoving) {
    addBadnik(gs.world, BadnikKind::Crawler, {500.f, 506.f}, 0.f);
    put(crawlerAfterOneFrame() + sf::Vector2f(0.f, -30.f), 200.f);
    updateBadniks(gs.world);
    ASSERT_FALSE(gs.world.objects.badniks[0].alive);
    sf::Vector2f where = gs.world.objects.badniks[0].position;
    put({500.f, 495.f});
    for (int i = 0; i < 30; ++i) updateBadniks(gs.world);
    EXPECT_EQ(gs.world.objects.badniks.size(), 1u);
    EXPECT_EQ(gs.world.objects.badniks[0].position, where);
    EXPECT_EQ(hearts(), 3);
}

// Two stomps take the counter from 23 to 25. The player is put 30 px above each Crawler's
// one-frame position at fall speed 200. The first Crawler, already broken, stays in the list
// during the second pass without counting again. Reaching 25 unlocks AchBadnikBuster and writes 25
// to the fixture's achievements.txt.
TEST_F(ObjectsTest, TwentyFifthBreakUnlocksBadnikBusterAndCountersAreSaved) {
    gs.achievements.stomps = 23;
    for (float x : {500.f, 1500.f}) {
        addBadnik(gs.world, BadnikKind::Crawler, {x, 506.f}, 0.f);
        put({x + 80.f * std::sin((1.f / 60.f) * 0.75f), 476.f}, 200.f);
        updateBadniks(gs.world);
        applyPlayEvents(gs);
    }
    EXPECT_EQ(gs.achievements.stomps, 25);
    EXPECT_TRUE(isUnlocked(gs.achievements, AchBadnikBuster));
    EXPECT_EQ(parseAchievements(appData.read("achievements.txt")).stomps, 25);
}

// Three Crawlers stacked at one spot all break in one frame against an active form. Each adds
// exactly one to the counter although doubleGems is on.
TEST_F(ObjectsTest, BreakingInAFormCountsOneEachWhateverTheGemRule) {
    gs.world.round.modRules.doubleGems = true;
    gs.world.round.form.active = true;
    for (int i = 0; i < 3; ++i) addBadnik(gs.world, BadnikKind::Crawler, {500.f, 506.f}, 0.f);
    put(crawlerAfterOneFrame());
    updateBadniks(gs.world);
    applyPlayEvents(gs);
    EXPECT_EQ(gs.achievements.stomps, 3);
}

// With noBadniks on, updateBadniks empties the list before any contact, so the overlapping Crawler
// costs no heart.
TEST_F(ObjectsTest, NoBadniksRuleEmptiesTheListEveryFrame) {
    addBadnik(gs.world, BadnikKind::Crawler, {500.f, 506.f}, 0.f);
    put(crawlerAfterOneFrame());
    gs.world.round.modRules.noBadniks = true;
    updateBadniks(gs.world);
    EXPECT_TRUE(gs.world.objects.badniks.empty());
    EXPECT_EQ(hearts(), 3);
}

// Shots fired by one Buzzer over `seconds` with the player held at `player`.
int shotsFired(GameState& gs, sf::Vector2f player, float startClock, float seconds) {
    // Both lists are cleared so only this Buzzer's shots are counted.
    gs.world.objects.badniks.clear();
    gs.world.objects.shots.clear();
    addBadnik(gs.world, BadnikKind::Buzzer, {500.f, 300.f}, startClock);
    // The player stays fixed here while the Buzzer moves.
    placePlayer(gs.world.player, player);
    int fired = 0;
    // seconds·60 rounded to the nearest whole frame at the fixture's 1/60 dt: 2.5 s gives 150
    // frames.
    for (int i = 0; i < int(seconds * 60.f + 0.5f); ++i) {
        updateBadniks(gs.world);
        fired += int(gs.world.objects.shots.size());
        // Clearing after each frame counts every new shot exactly once and keeps it out of later
        // counts.
        gs.world.objects.shots.clear();
    }
    return fired;
}

struct ShootCase {
    const char* name;
    // This offset is taken from the Buzzer's position on the simulated frame, not from its home,
    // because the test moves the player along with it.
    sf::Vector2f playerFromHome;
    int shotsIn10s;
};

class BuzzerShootingTest : public ObjectsTest, public ::testing::WithParamInterface<ShootCase> {};

// 600 frames of 1/60 s cover 10 s, so shots at clocks 2.6, 5.2 and 7.8 give 3. The 280 limit is
// horizontal: (275, 200) fires although its straight-line distance is about 340, and (285, 200)
// does not. A player level with or above the Buzzer is not shot.
TEST_P(BuzzerShootingTest, OnlyAtAPlayerBelowWithin280OncePer26Seconds) {
    const ShootCase& c = GetParam();
    // The Buzzer swings and bobs round its home; the player follows it to
    // keep the same offset from it.
    gs.world.objects.badniks.clear();
    addBadnik(gs.world, BadnikKind::Buzzer, {500.f, 300.f}, 0.f);
    int fired = 0;
    for (int i = 0; i < 600; ++i) {
        Badnik& b = gs.world.objects.badniks[0];
        // The clock the coming update will reach is predicted so the player is placed against the
        // Buzzer's post-update position.
        float nextClock = b.clock + gs.dt;
        float x = 500.f + 110.f * std::sin(nextClock * 0.9f);
        float y = 300.f + 12.f * std::sin(nextClock * 3.f);
        placePlayer(gs.world.player, {x + c.playerFromHome.x, y + c.playerFromHome.y});
        updateBadniks(gs.world);
        fired += int(gs.world.objects.shots.size());
        gs.world.objects.shots.clear();
    }
    EXPECT_EQ(fired, c.shotsIn10s);
}

INSTANTIATE_TEST_SUITE_P(Conditions, BuzzerShootingTest,
                         ::testing::Values(ShootCase{"StraightBelow", {0.f, 200.f}, 3},
                                           ShootCase{"BelowWithin280", {275.f, 200.f}, 3},
                                           ShootCase{"BelowLeftWithin280", {-275.f, 150.f}, 3},
                                           ShootCase{"BelowBeyond280", {285.f, 200.f}, 0},
                                           ShootCase{"Above", {0.f, -200.f}, 0},
                                           ShootCase{"Level", {100.f, 0.f}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsTest, BuzzerShotAimsAtThePlayerFromUnderItsBelly) {
    // Clock just short of 2.6 s: the next frame crosses it and fires.
    addBadnik(gs.world, BadnikKind::Buzzer, {500.f, 300.f}, 2.6f - 0.5f / 60.f);
    put({600.f, 495.f});
    updateBadniks(gs.world);
    ASSERT_EQ(gs.world.objects.shots.size(), 1u);
    const Badnik& b = gs.world.objects.badniks[0];
    const Shot& s = gs.world.objects.shots[0];
    // The shot spawns 14 px below the Buzzer's moved centre.
    EXPECT_EQ(s.position, b.position + sf::Vector2f(0.f, 14.f));
    // The aim is the unit vector from the Buzzer's centre, not the spawn point, to the player,
    // scaled to 210 px/s.
    sf::Vector2f d = at() - b.position;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    EXPECT_NEAR(s.velocity.x, d.x / len * 210.f, 1e-3f);
    EXPECT_NEAR(s.velocity.y, d.y / len * 210.f, 1e-3f);
    // Nothing more for the rest of the 2.6 s.
    EXPECT_EQ(shotsFired(gs, {600.f, 495.f}, 2.6f + 0.5f / 60.f, 2.5f), 0);
}

struct ShotCase {
    const char* name;
    sf::Vector2f position, velocity;
    // removed means the shot list is empty after one update; hurt means the player has lost one of
    // three hearts.
    bool removed, hurt;
};

class ShotRemovalTest : public ObjectsTest, public ::testing::WithParamInterface<ShotCase> {};

// The player is at (1000, 495) on ground at 520, and one update moves a shot by velocity·dt, 60/60
// = 1 px here. A shot starting 29 px above the player's centre hits it; one starting 32 px above
// flies on. A shot at 519.5 moves to 520.5, past the ground, and goes, while one at 518.5 moves to
// 519.5 and stays. Still shots 701 px to either side are dropped and one 699 px right is kept.
TEST_P(ShotRemovalTest, RemovedOnHitGroundOrDistance) {
    const ShotCase& c = GetParam();
    put({1000.f, 495.f});
    gs.world.objects.shots.push_back({c.position, c.velocity});
    updateBuzzerShots(gs.world);
    EXPECT_EQ(gs.world.objects.shots.empty(), c.removed);
    EXPECT_EQ(hearts(), c.hurt ? 2 : 3);
    // A kept shot moves by velocity·dt.
    if (!c.removed) EXPECT_EQ(gs.world.objects.shots[0].position, c.position + c.velocity * gs.dt);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ShotRemovalTest,
    ::testing::Values(ShotCase{"InTheAir", {1200.f, 300.f}, {0.f, 60.f}, false, false},
                      ShotCase{"HitsThePlayer", {1000.f, 466.f}, {0.f, 60.f}, true, true},
                      ShotCase{"JustMissesThePlayer", {1000.f, 463.f}, {0.f, 60.f}, false, false},
                      ShotCase{"BelowTheGround", {1200.f, 519.5f}, {0.f, 60.f}, true, false},
                      ShotCase{"JustAboveTheGround", {1200.f, 518.5f}, {0.f, 60.f}, false, false},
                      ShotCase{"FarRight", {1701.f, 300.f}, {0.f, 0.f}, true, false},
                      ShotCase{"FarLeft", {299.f, 300.f}, {0.f, 0.f}, true, false},
                      ShotCase{"JustInRange", {1699.f, 300.f}, {0.f, 0.f}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both shots overlap the player in the same frame: both are removed, but only one heart goes.
TEST_F(ObjectsTest, TwoShotsInOneFrameCostOneHeart) {
    put({1000.f, 495.f});
    gs.world.objects.shots.push_back({{1000.f, 470.f}, {0.f, 0.f}});
    gs.world.objects.shots.push_back({{1010.f, 480.f}, {0.f, 0.f}});
    updateBuzzerShots(gs.world);
    EXPECT_TRUE(gs.world.objects.shots.empty());
    EXPECT_EQ(hearts(), 2);
}

}  // namespace
