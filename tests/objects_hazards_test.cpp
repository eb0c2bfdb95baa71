/*
 * Tests the timed hazards of a round: eruptions from hazard mouths, fireball jets, lift bands, the
 * zone 0 spike pit and falling bombs. Each test sets the course's object data and the player's
 * playTime or position, runs one update function and then reads hearts, position or the remaining
 * bombs. The fixture resets hearts to 3 and invulnerableTime to 0 on load, so one hit shows as
 * hearts 2. Tests that check twice reset both values themselves. A standing player's centre is 25
 * px above the ground, 495 on 520.
 */
#include <cmath>

#include "game/objects/objects_rules.h"
#include "objects_fixture.h"

namespace {

// Hurt windows: which (time, player position) cost a heart.
struct WindowCase {
    // Holds the playTime to set, the player's centre, and whether one heart is lost.
    const char* name;
    float time;
    sf::Vector2f player;
    bool hurt;
};

// Hazard mouth at (1000, 520), phase 0; zone 1 (machine), eruption 130 high.
class HazardWindowTest : public ObjectsTest, public ::testing::WithParamInterface<WindowCase> {};

// The cycle is 3 s, with eruption in the first 1.5 s: 0.01 and 1.49 hurt, 1.51 and the warning at
// 2.9 don't, and 3.2 wraps to 0.2 and hurts. Zone 1's column tops out at 520 - 130 = 390. A centre
// at 366 puts the feet at 391, inside the column, and 364 puts them at 389. Sideways, 18.9 px from
// the mouth hurts and 19 px does not.
TEST_P(HazardWindowTest, ErupsFirstHalfOfEachThreeSeconds) {
    const WindowCase& c = GetParam();
    gs.world.round.course.hazards = {{1000.f, 520.f, 0.f}};
    gs.world.player.playTime = c.time;
    put(c.player);
    updateHazards(gs.world);
    EXPECT_EQ(hearts(), c.hurt ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, HazardWindowTest,
                         ::testing::Values(WindowCase{"OnStart", 0.01f, {1000.f, 495.f}, true},
                                           WindowCase{"LateInEruption", 1.49f, {1000.f, 495.f}, true},
                                           WindowCase{"Off", 1.51f, {1000.f, 495.f}, false},
                                           WindowCase{"WarningIsHarmless", 2.9f, {1000.f, 495.f}, false},
                                           WindowCase{"NextCycle", 3.2f, {1000.f, 495.f}, true},
                                           WindowCase{"JustInsideSideways", 0.5f, {1018.9f, 495.f}, true},
                                           WindowCase{"JustOutsideSideways", 0.5f, {981.f, 495.f}, false},
                                           WindowCase{"FeetJustIntoTheTop", 0.5f, {1000.f, 366.f}, true},
                                           WindowCase{"FeetAboveTheTop", 0.5f, {1000.f, 364.f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// For each zone the player's feet are put 1 px into the column top and then 1 px above it. Zone 2
// reaches 100 and the rest 130, so zone 2 uses centres 396 and 394. Hearts and invulnerableTime
// are reset between the checks so the first hit cannot mask the second.
TEST_F(ObjectsTest, WaterHazardsReach100AndOthers130) {
    for (int zone : {0, 1, 2, 3}) {
        load(flatCourse(), 0, zone, 2);
        gs.world.round.course.hazards = {{1000.f, 520.f, 0.f}};
        gs.world.player.playTime = 0.5f;
        float reach = zone == 2 ? 100.f : 130.f;
        put({1000.f, 520.f - reach - 25.f + 1.f});
        updateHazards(gs.world);
        EXPECT_EQ(hearts(), 2) << "zone " << zone;
        gs.world.round.hearts = 3;
        gs.world.round.invulnerableTime = 0.f;
        put({1000.f, 520.f - reach - 25.f - 1.f});
        updateHazards(gs.world);
        EXPECT_EQ(hearts(), 3) << "zone " << zone;
    }
}

// The third Hazard field is a phase added to the time before it wraps into the 3 s cycle; the
// trailing comments give the cycle time each call sees. The warning is off at 2.5 and on at 2.7.
TEST(HazardTiming, PhaseShiftsTheCycleAndWarningsComeLast) {
    using namespace objrules;
    Hazard h{0.f, 0.f, 1.f};
    EXPECT_TRUE(hazardErupting(h, 0.f));    // 1.0 into the cycle
    EXPECT_FALSE(hazardErupting(h, 0.6f));  // 1.6
    EXPECT_FALSE(hazardWarning(h, 1.5f));   // 2.5
    EXPECT_TRUE(hazardWarning(h, 1.7f));    // 2.7
    EXPECT_TRUE(hazardErupting(h, 2.1f));   // 3.1 wraps to 0.1
    // A negative phase still runs the same 3-second cycle.
    Hazard early{0.f, 0.f, -0.5f};
    // 0.1 - 0.5 = -0.4 wraps to 2.6, past the eruption, while 0.6 - 0.5 = 0.1 falls inside it.
    EXPECT_FALSE(hazardErupting(early, 0.1f));  // 2.6, not -0.4
    EXPECT_TRUE(hazardErupting(early, 0.6f));
}

// Both columns cover the player at x 1002 in one frame, but only one heart goes.
TEST_F(ObjectsTest, TwoHazardsInOneFrameCostOneHeart) {
    gs.world.round.course.hazards = {{1000.f, 520.f, 0.f}, {1005.f, 520.f, 0.f}};
    gs.world.player.playTime = 0.5f;
    put({1002.f, 495.f});
    updateHazards(gs.world);
    EXPECT_EQ(hearts(), 2);
}

// Jet at (1000, 520), period 2: in the air for the first 1.2 s, 220 px at
// the top (0.6 s).
class JetWindowTest : public ObjectsTest, public ::testing::WithParamInterface<WindowCase> {};

// Jet fields are x, mouth y, period and phase. A centre 36.5 px below the fireball at y 300 hurts
// and one 37.5 px below does not. At 1.5 s the fireball has landed. At 2.05 s, 0.05 s into the
// next period, it is just leaving the mouth and hits a player at y 500.
TEST_P(JetWindowTest, FireballHurtsOnlyWhereItIs) {
    const WindowCase& c = GetParam();
    gs.world.round.course.jets = {{1000.f, 520.f, 2.f, 0.f}};
    gs.world.player.playTime = c.time;
    put(c.player);
    updateJets(gs.world);
    EXPECT_EQ(hearts(), c.hurt ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, JetWindowTest,
                         ::testing::Values(WindowCase{"AtTheTop", 0.6f, {1000.f, 300.f}, true},
                                           WindowCase{"JustInReachBelowTheTop", 0.6f, {1000.f, 336.5f}, true},
                                           WindowCase{"JustOutOfReach", 0.6f, {1000.f, 337.5f}, false},
                                           WindowCase{"HiddenAfterLanding", 1.5f, {1000.f, 520.f}, false},
                                           WindowCase{
                                               "RisingThroughTheLaunch", 2.05f, {1000.f, 500.f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Periods of 0 and -1 give no fireball, so the player over the mouth keeps all hearts.
TEST_F(ObjectsTest, JetWithoutAPeriodNeverFires) {
    gs.world.round.course.jets = {{1000.f, 520.f, 0.f, 0.f}, {1000.f, 520.f, -1.f, 0.f}};
    gs.world.player.playTime = 0.3f;
    put({1000.f, 500.f});
    updateJets(gs.world);
    EXPECT_EQ(hearts(), 3);
}

// Lift from x 900 to 1100 between levels 600 and 400, period 4: level 500
// at time 0, 600 at time 1, 400 at time 3.
class LiftWindowTest : public ObjectsTest, public ::testing::WithParamInterface<WindowCase> {};

// Lift fields are left x, right x, two levels and a period. A centre 14 px above the current level
// hurts and one 16 px above does not: 486 and 484 at level 500, 584 at level 600, and 386 at level
// 400. Across the band, x 900 exactly counts as outside, 1099 as inside and 1101 as outside.
TEST_P(LiftWindowTest, BandHurtsBelowItsLevel) {
    const WindowCase& c = GetParam();
    gs.world.round.course.lifts = {{900.f, 1100.f, 600.f, 400.f, 4.f}};
    gs.world.player.playTime = c.time;
    put(c.player);
    updateLifts(gs.world);
    EXPECT_EQ(hearts(), c.hurt ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, LiftWindowTest,
                         ::testing::Values(WindowCase{"IntoTheMiddleLevel", 0.f, {1000.f, 486.f}, true},
                                           WindowCase{"AboveTheMiddleLevel", 0.f, {1000.f, 484.f}, false},
                                           WindowCase{"AboveTheLowLevel", 1.f, {1000.f, 584.f}, false},
                                           WindowCase{"IntoTheHighLevel", 3.f, {1000.f, 386.f}, true},
                                           WindowCase{"OnTheLeftEdge", 0.f, {900.f, 550.f}, false},
                                           WindowCase{"JustInsideTheRight", 0.f, {1099.f, 550.f}, true},
                                           WindowCase{"BesideTheBand", 0.f, {1101.f, 550.f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The spike pit of world 0, zone 0, round 1 between x 2720 and 2800.
struct PitCase {
    const char* name;
    int world, zone, round;
    bool makerTest, form;
    sf::Vector2f player;
    bool reset;
};

class SpikePitTest : public ObjectsTest, public ::testing::WithParamInterface<PitCase> {};

// Loads the given world, zone and round on a 4000 px course with ground at 545. A reset moves the
// player's centre to (2600, 485) and stops its fall. In no case is a heart lost.
TEST_P(SpikePitTest, PutsThePlayerBackWithoutAHurt) {
    const PitCase& c = GetParam();
    load(flatCourse(4000.f, 545.f), c.world, c.zone, c.round);
    gs.world.makerTestActive = c.makerTest;
    gs.world.round.form.active = c.form;
    put(c.player, 300.f);
    updateSpikePit(gs.world);
    if (c.reset) {
        EXPECT_EQ(at(), sf::Vector2f(2600.f, 485.f));
        EXPECT_EQ(gs.world.player.velocityY, 0.f);
    } else {
        EXPECT_EQ(at(), c.player);
    }
    EXPECT_EQ(hearts(), 3);
}

// The spike tips are reached at a centre of 504 but not 503. 12 px left of 2720 still resets, but
// 12.5 px right of 2800 does not. A form, a maker test, or any other world, zone or round leaves
// the player where it was.
INSTANTIATE_TEST_SUITE_P(
    Pit, SpikePitTest,
    ::testing::Values(PitCase{"OnTheSpikes", 0, 0, 1, false, false, {2760.f, 520.f}, true},
                      PitCase{"TouchingTheTips", 0, 0, 1, false, false, {2760.f, 504.f}, true},
                      PitCase{"AboveTheTips", 0, 0, 1, false, false, {2760.f, 503.f}, false},
                      PitCase{"HalfARadiusOverTheLeft", 0, 0, 1, false, false, {2708.f, 520.f}, true},
                      PitCase{"PastTheRight", 0, 0, 1, false, false, {2812.5f, 520.f}, false},
                      PitCase{"InAForm", 0, 0, 1, false, true, {2760.f, 520.f}, false},
                      PitCase{"MakerTest", 0, 0, 1, true, false, {2760.f, 520.f}, false},
                      PitCase{"RoundTwo", 0, 0, 2, false, false, {2760.f, 520.f}, false},
                      PitCase{"OtherZone", 0, 1, 1, false, false, {2760.f, 520.f}, false},
                      PitCase{"OtherWorld", 1, 0, 1, false, false, {2760.f, 520.f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BombCase {
    const char* name;
    sf::Vector2f bomb, player;
    bool hurt;
};

class BombTest : public ObjectsTest, public ::testing::WithParamInterface<BombCase> {};

// Steps up to 600 frames until the bomb is gone; the cap stops the loop if it never explodes.
// Every case must end with the list empty and some particles. A bomb landing 40 px from the player
// hurts and one 60 px away does not.
TEST_P(BombTest, FallsAndExplodesOnTheGroundOrThePlayer) {
    const BombCase& c = GetParam();
    put(c.player);
    gs.world.objects.bombs.push_back({c.bomb, 0.f});
    int frames = 0;
    while (!gs.world.objects.bombs.empty() && frames < 600) {
        updateBombs(gs.world);
        ++frames;
    }
    EXPECT_TRUE(gs.world.objects.bombs.empty());
    EXPECT_EQ(hearts(), c.hurt ? 2 : 3);
    EXPECT_FALSE(gs.world.objects.particles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bombs, BombTest,
    ::testing::Values(BombCase{"FarAway", {1000.f, 300.f}, {400.f, 495.f}, false},
                      BombCase{"LandsBesideThePlayer", {1040.f, 300.f}, {1000.f, 495.f}, true},
                      BombCase{"LandsOutOfBlastReach", {1060.f, 300.f}, {1000.f, 495.f}, false},
                      BombCase{"FallsOntoThePlayer", {1000.f, 200.f}, {1000.f, 495.f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With dt 0.1, one step adds 720 × 0.1 = 72 to the fall speed and then moves the bomb by the new
// speed: 100 + 72 × 0.1 = 107.2. The test's name gives 720 as six tenths of gravity.
TEST_F(ObjectsTest, BombFallsAtSixTenthsOfGravity) {
    put({100.f, 495.f});
    gs.world.objects.bombs.push_back({{1000.f, 100.f}, 0.f});
    gs.dt = gs.world.dt = 0.1f;
    updateBombs(gs.world);
    ASSERT_EQ(gs.world.objects.bombs.size(), 1u);
    EXPECT_FLOAT_EQ(gs.world.objects.bombs[0].fallSpeed, 72.f);
    EXPECT_FLOAT_EQ(gs.world.objects.bombs[0].position.y, 107.2f);
}

}  // namespace
