/*
 * Checks how the player moves on the ground through the movement fixture: steps and walls,
 * platforms, downhill walking and drops, steep slopes, moving clouds, run speed, Zarnok's
 * momentum, the course edges and pausing. Each test loads a hand-made course, places the player,
 * holds chosen keys, advances frames with a chosen dt, and then reads the player's position and
 * flags. Player y grows downward, so a higher ground top has a smaller y. The body radius is 25 px
 * throughout, so the feet sit 25 px below the centre.
 */
#include <cmath>

#include "app/play_events.h"
#include "movement_fixture.h"

using K = sf::Keyboard;

class GroundTest : public MovementTest {};

// The cases sit on both sides of the 14/15 px limit. The dash speed is set beforehand so the
// blocked cases can show that pressing into the wall clears it.
TEST_F(GroundTest, StepsUpTo14PxAreClimbedHigherOnesBlockAndClearTheDash) {
    struct Case {
        float step;
        bool climbs;
    };
    for (Case c : {Case{10.f, true}, Case{14.f, true}, Case{15.f, false}, Case{40.f, false}}) {
        Course course;
        // The step rises at x 301 over a one-pixel ramp and stays at its new height to x 2000.
        course.groundLine = {{0, 520}, {300, 520}, {301, 520 - c.step}, {2000, 520 - c.step}};
        load(course);
        standAt(200.f, 520.f);
        gs.world.player.dashSpeed = 700.f;
        hold({K::D});
        frames(60);
        if (c.climbs) {
            EXPECT_GT(at().x, 400.f) << c.step;
            EXPECT_FLOAT_EQ(feet(), 520.f - c.step) << c.step;
        } else {
            // A blocked player's centre must stay left of 301 - 17.5 + 1 = 284.5, so the body
            // never gets far onto the step.
            EXPECT_LT(at().x, 301.f - 0.7f * 25.f + 1.f) << c.step;
            EXPECT_FLOAT_EQ(feet(), 520.f) << c.step;
            // Pressing into the wall keeps everything cleared.
            EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
            EXPECT_EQ(gs.world.player.holdTime, 0.f);
            EXPECT_EQ(gs.world.player.horizontalSpeed, 0.f);
        }
    }
}

// The platform spans x 150 to 250 with its top at 430, directly above the player standing at x
// 200.
TEST_F(GroundTest, PlatformsArePassedFromBelowAndCatchFromAbove) {
    Course c = flatCourse(3000.f);
    c.platforms = {makePlatform(150.f, 430.f, 100.f, 20.f)};
    load(c);
    standAt(200.f, 520.f);
    hold({K::W});
    frames(1);
    // Only a one-frame press is used, because the jump tests show that an early release does not
    // shorten a jump.
    releaseAllKeys(gs);
    float minY = at().y;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        minY = std::min(minY, at().y);
    }
    // The lowest centre y plus the radius is the feet at the top of the jump, which must be above
    // the platform top.
    EXPECT_LT(minY + 25.f, 430.f);  // the feet rose above the platform top
    EXPECT_TRUE(gs.world.player.onGround);
    EXPECT_FALSE(gs.world.player.onTerrain);
    EXPECT_FLOAT_EQ(feet(), 430.f);

    // Walking off its edge: the next landing test finds nothing.
    hold({K::D});
    bool fell = false;
    for (int i = 0; i < 60 && !fell; ++i) {
        frames(1);
        // The left edge of the body (x - 25) past 250 means the whole body has left the platform.
        fell = !gs.world.player.onGround && at().x - 25.f > 250.f;
    }
    EXPECT_TRUE(fell);
    releaseAllKeys(gs);
    frames(60);
    EXPECT_FLOAT_EQ(feet(), 520.f);
}

// On a slope of 0.2 the run speed is at most 364 px/s, about 6 px a frame, so each frame drops
// only about 1.2 px, far below the 16 px limit.
TEST_F(GroundTest, WalkingDownStaysGroundedUntilTheDropIs16PxInAFrame) {
    Course c;
    c.groundLine = {{0, 400}, {200, 400}, {1200, 600}};  // 0.2 down per px
    load(c);
    standAt(100.f, 400.f);
    hold({K::D});
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_TRUE(gs.world.player.onGround) << i;
    }
    // A drop of 40 px: grounded on the top, then falling.
    c.groundLine = {{0, 480}, {300, 480}, {301, 520}, {2000, 520}};
    // The 40 px drop at x 301 is larger than 16 px in one frame, so the player must leave the
    // ground within 30 frames.
    load(c);
    standAt(250.f, 480.f);
    hold({K::D});
    bool falling = false;
    for (int i = 0; i < 30 && !falling; ++i) {
        frames(1);
        falling = !gs.world.player.onGround;
    }
    EXPECT_TRUE(falling);
}

// The ground rises 140 px over the 100 px from x 300 to 400, a slope of 1.4.
TEST_F(GroundTest, SteepGroundSlidesDownhillAndIsNotASafePlace) {
    Course c;
    // Rising at 1.4 px per px from x 300 to 400, flat beyond.
    c.groundLine = {{0, 520}, {300, 520}, {400, 380}, {1000, 380}};
    load(c);
    gs.world.player.lastSafePosition = {50.f, 495.f};
    standAt(350.f, groundHeightAt(c.groundLine, 350.f));
    frames(1, 0.01f);
    // In one 0.01 s frame the player slides 3 px downhill (300 px/s), from 350 to 347.
    EXPECT_NEAR(at().x, 350.f - 300.f * 0.01f, 0.01f);
    // A steep slope never counts as safe, so the safe position keeps the value set by hand.
    EXPECT_EQ(gs.world.player.lastSafePosition, sf::Vector2f(50.f, 495.f));
    // It slides off the slope to the flat foot, which is safe again.
    frames(60);
    EXPECT_LT(at().x, 300.f);
    EXPECT_FLOAT_EQ(feet(), 520.f);
    EXPECT_EQ(gs.world.player.lastSafePosition, at());

    // A slope just under 1.2 can be stood on.
    c.groundLine = {{0, 520}, {300, 520}, {400, 405}, {1000, 405}};
    load(c);
    standAt(350.f, groundHeightAt(c.groundLine, 350.f));
    frames(1, 0.01f);
    // The x position does not change, because there is no slide on a slope the player can stand
    // on.
    EXPECT_FLOAT_EQ(at().x, 350.f);
    EXPECT_EQ(gs.world.player.lastSafePosition, at());
}

TEST_F(GroundTest, MovingCloudCarriesThePlayerStandingOnIt) {
    // The ground is at 900, far below the cloud, so only the cloud can keep the player up.
    Course c = flatCourse(3000.f, 900.f);
    c.movingClouds = {makeMovingCloud({500.f, 400.f}, {100.f, 0.f}, 4.f, 110.f)};
    load(c);
    frames(1);  // the cloud takes its place for this play time
    sf::Vector2f cloud = gs.world.round.course.movingClouds[0].position;
    standAt(cloud.x, cloud.y);
    frames(1);
    ASSERT_EQ(gs.world.player.cloudIndex, 0);
    // The offset is taken after one frame on the cloud and must hold within 0.01 px for 90 more
    // frames while the cloud moves.
    float offset = at().x - gs.world.round.course.movingClouds[0].position.x;
    frames(90);
    const MovingCloud& m = gs.world.round.course.movingClouds[0];
    EXPECT_EQ(gs.world.player.cloudIndex, 0);
    EXPECT_NEAR(at().x - m.position.x, offset, 0.01f);
    EXPECT_FLOAT_EQ(feet(), m.position.y);
    EXPECT_NE(m.position.x, cloud.x);
}

TEST_F(GroundTest, CloudsWithoutAPeriodStayPut) {
    Course c = flatCourse(3000.f);
    // The third argument is 0 here but 4 in the carried-cloud test, and with 0 the cloud keeps its
    // start position despite its nonzero motion vector.
    c.movingClouds = {makeMovingCloud({500.f, 400.f}, {100.f, 50.f}, 0.f, 110.f)};
    load(c);
    frames(30);
    EXPECT_EQ(gs.world.round.course.movingClouds[0].position, sf::Vector2f(500.f, 400.f));
}

// The base run speed is 280 px/s. After 1.5 s of holding it is 1.3 times that (364), and in water
// it is 0.8 times that (224).
TEST_F(GroundTest, RunSpeedGrowsWithHoldTimeAndSlowsInWater) {
    standAt(200.f, 520.f);
    hold({K::D});
    frames(1, 0.01f);
    EXPECT_NEAR(gs.world.player.horizontalSpeed, 280.f, 0.01f);
    // 150 frames of 0.01 s give 1.5 s of holding in the same direction.
    frames(150, 0.01f);  // 1.5 s of holding
    EXPECT_NEAR(gs.world.player.horizontalSpeed, 280.f * 1.3f, 0.01f);
    hold({K::A});  // a turn starts the hold again
    frames(1, 0.01f);
    EXPECT_NEAR(gs.world.player.horizontalSpeed, 280.f, 0.01f);
    hold({K::A, K::D});  // both: standing
    frames(1, 0.01f);
    EXPECT_EQ(gs.world.player.horizontalSpeed, 0.f);

    Course c = flatCourse(3000.f);
    // The water level is at 300, above the ground top at 520, so a player standing on the ground
    // is under the surface.
    c.waterLevel = 300.f;
    load(c);
    standAt(200.f, 520.f);
    hold({K::D});
    frames(1, 0.01f);
    EXPECT_NEAR(gs.world.player.horizontalSpeed, 280.f * 0.8f, 0.01f);
}

TEST_F(GroundTest, ZarnokBuildsMomentumAndTurnsTwiceAsHard) {
    gs.world.progress.world = 0;
    // Character 4 of world 0 is the one the momentum rules apply to.
    gs.world.progress.character = 4;  // "Zarnok"
    standAt(200.f, 520.f);
    hold({K::D});
    frames(1, 0.1f);
    // 65 px/s gained in 0.1 s is an acceleration of 650 px/s².
    EXPECT_NEAR(gs.world.player.momentumX, 65.f, 0.01f);
    // 30 more frames of 0.1 s is 3 s, long enough to reach the 1.3 times cap, since 650 px/s²
    // would pass 364 px/s after about 0.6 s.
    frames(30, 0.1f);
    // Limited by the run speed (1.3 x after holding), not by 1.4 x.
    EXPECT_NEAR(gs.world.player.momentumX, 280.f * 1.3f, 0.01f);
    hold({K::A});
    frames(1, 0.1f);
    // Turning takes off 130 px/s in 0.1 s, 1300 px/s², twice the forward acceleration.
    EXPECT_NEAR(gs.world.player.momentumX, 280.f * 1.3f - 130.f, 0.01f);
    releaseAllKeys(gs);
    float before = gs.world.player.momentumX;
    frames(1, 0.1f);
    // With no key held, the momentum drops by 38 px/s in 0.1 s.
    EXPECT_NEAR(gs.world.player.momentumX, before - 38.f, 0.01f);

    // Rolls down a gentle hill by itself.
    Course c;
    // The ground falls 200 px over 2000 px, a slope of 0.1, going down toward larger x.
    c.groundLine = {{0, 400}, {2000, 600}};  // slope 0.1
    load(c);
    standAt(500.f, groundHeightAt(c.groundLine, 500.f));
    releaseAllKeys(gs);
    frames(1, 0.01f);
    // The second frame starts from the ground found in the first, so momentum gained from the
    // slope alone shows as a positive value.
    frames(1, 0.01f);
    EXPECT_GT(gs.world.player.momentumX, 0.f);
}

// On a 1000 px course the 25 px radius holds the centre between 25 and 975.
TEST_F(GroundTest, StaysInsideTheCourse) {
    load(flatCourse(1000.f));
    standAt(30.f, 520.f);
    hold({K::A});
    frames(30);
    EXPECT_FLOAT_EQ(at().x, 25.f);
    standAt(960.f, 520.f);
    hold({K::D});
    frames(30);
    EXPECT_FLOAT_EQ(at().x, 975.f);
}

// Each setup is tried in turn: pausing, and leaving the play screen for the title screen.
TEST_F(GroundTest, NothingMovesWhilePausedOrOffThePlayScreen) {
    placePlayer(gs.world.player, {200.f, 300.f});
    hold({K::D, K::W});
    for (auto setup : {+[](GameState& g) { g.paused = true; },
                       +[](GameState& g) { g.screen = Screen::Title; }}) {
        // The state is reset to unpaused and playing first, and each change is made known through
        // prepareWorldFrame so the next setup starts from a running game.
        gs.paused = false;
        prepareWorldFrame(gs);
        gs.screen = Screen::Playing;
        prepareWorldFrame(gs);
        setup(gs);
        frames(10);
        EXPECT_EQ(at(), sf::Vector2f(200.f, 300.f));
    }
}
