// Springs, dash panels, the boss arena, falling out, debug flight, the
// camera, mod physics and the course loader.
#include <cmath>

#include "movement_fixture.h"

using K = sf::Keyboard;

class CourseMovementTest : public MovementTest {};

TEST_F(CourseMovementTest, SpringThrowsThePlayerUp) {
    Course c = flatCourse(3000.f);
    c.springs = {{400.f, 520.f}};
    load(c);
    standAt(300.f, 520.f);
    hold({K::D});
    bool thrown = false;
    for (int i = 0; i < 60 && !thrown; ++i) {
        frames(1);
        thrown = gs.player.velocityY < -900.f;
    }
    ASSERT_TRUE(thrown);
    EXPECT_FALSE(gs.player.onGround);
    EXPECT_EQ(gs.player.cloudIndex, -1);
    EXPECT_LT(std::abs(at().x - 400.f), 20.f + 12.5f);
    // Rising through a spring never fires it again.
    EXPECT_FLOAT_EQ(gs.player.velocityY, -950.f);
    frames(1);
    EXPECT_GT(gs.player.velocityY, -950.f);
}

TEST_F(CourseMovementTest, DashPanelBoostIsRenewedWhileStandingAndDecaysAfter) {
    Course c = flatCourse(5000.f);
    c.dashPanels = {{400.f, 520.f, -1.f}, {1000.f, 520.f, 1.f}};
    load(c);
    standAt(400.f, 520.f);
    frames(1);
    EXPECT_FLOAT_EQ(gs.player.dashSpeed, -750.f);
    standAt(1000.f, 520.f);
    frames(1, 0.001f);
    EXPECT_FLOAT_EQ(gs.player.dashSpeed, 750.f);
    // Off the panel the boost falls by 500 per second, and never past 0.
    standAt(2000.f, 520.f);
    frames(1, 0.1f);
    EXPECT_NEAR(gs.player.dashSpeed, 700.f, 0.01f);
    frames(20, 0.1f);
    EXPECT_EQ(gs.player.dashSpeed, 0.f);
    // A panel does nothing to a player in the air over it.
    placePlayer(gs.player, {1000.f, 300.f});
    gs.player.onGround = false;
    frames(1);
    EXPECT_EQ(gs.player.dashSpeed, 0.f);
}

TEST_F(CourseMovementTest, ArenaLocksInBossRoundsOnly) {
    for (int round : {1, 2, 3}) {
        load(flatCourse(4000.f), round);
        EXPECT_FLOAT_EQ(gs.round.arenaLeft, 3200.f);
        standAt(3301.f, 520.f);
        frames(1);
        EXPECT_EQ(gs.round.arenaLocked, round != 1) << round;
        EXPECT_EQ(cameraCentre(gs).x, round != 1 ? 3600.f : 3301.f);
        if (round == 1) continue;
        // Locked: the arena's left edge is the new wall.
        hold({K::A});
        frames(60);
        EXPECT_FLOAT_EQ(at().x, 3225.f);
        releaseAllKeys(gs);
    }
}

TEST_F(CourseMovementTest, FallingOutHurtsOnceAndReturnsToTheSafePlace) {
    static int hurts;
    hurts = 0;
    auto hurt = +[](GameState& g) {
        ++hurts;
        EXPECT_EQ(g.round.invulnerableTime, 0.f);
        g.player.velocityY = -350.f;
    };
    gs.round.invulnerableTime = 1.f;
    gs.player.lastSafePosition = {640.f, 495.f};
    gs.player.dashSpeed = 500.f;
    gs.player.cloudIndex = 2;
    placePlayer(gs.player, {900.f, 700.f});
    checkFallOut(gs, hurt);
    EXPECT_EQ(hurts, 0);  // exactly at 700 is not out yet
    placePlayer(gs.player, {900.f, 701.f});
    checkFallOut(gs, hurt);
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(at(), sf::Vector2f(640.f, 495.f));
    EXPECT_EQ(gs.player.velocityY, 0.f);
    EXPECT_EQ(gs.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.player.cloudIndex, -1);

    // In a form: back to safety without a hurt.
    gs.round.form.active = true;
    placePlayer(gs.player, {900.f, 800.f});
    checkFallOut(gs, hurt);
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(at(), sf::Vector2f(640.f, 495.f));
}

TEST_F(CourseMovementTest, PitFallLeadsBackToTheEdge) {
    Course c;
    c.groundLine = {{0, 520}, {300, 520}, {301, 900}, {600, 900}, {601, 520}, {2000, 520}};
    load(c);
    standAt(200.f, 520.f);
    hold({K::D});
    int outs = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        if (at().y > kFallOutY) ++outs;
        checkFallOut(gs, nullptr);
        if (outs) break;
    }
    EXPECT_EQ(outs, 1);
    EXPECT_LT(at().x, 300.f);
    EXPECT_GT(at().x, 280.f);

    // A fall fast enough to reach the pit floor within one frame does not
    // make the floor the place to come back to.
    placePlayer(gs.player, {450.f, 680.f});
    gs.player.velocityY = 2000.f;
    releaseAllKeys(gs);
    frames(1, 0.1f);
    EXPECT_TRUE(gs.player.onTerrain);
    EXPECT_LT(gs.player.lastSafePosition.x, 300.f);
    checkFallOut(gs, nullptr);
    EXPECT_LT(at().y, kFallOutY);
}

TEST_F(CourseMovementTest, DebugFlightMovesFreelyWithinBounds) {
    gs.screen = Screen::DebugFly;
    placePlayer(gs.player, {500.f, 300.f});
    gs.player.velocityY = 300.f;
    hold({K::D, K::Up});
    updateDebugFlight(gs, 0.1f);
    EXPECT_EQ(at(), sf::Vector2f(550.f, 250.f));
    EXPECT_EQ(gs.player.velocityY, 0.f);
    EXPECT_FALSE(gs.player.jumpHeldBefore);
    hold({K::Left, K::S, K::Space});
    updateDebugFlight(gs, 0.1f);
    EXPECT_EQ(at(), sf::Vector2f(500.f, 300.f));
    EXPECT_TRUE(gs.player.jumpHeldBefore);
    // Clamped: y to [-1000, 650], x to the course.
    hold({K::S, K::D});
    for (int i = 0; i < 200; ++i) updateDebugFlight(gs, 0.1f);
    EXPECT_EQ(at(), sf::Vector2f(2975.f, 650.f));
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(2600.f, 300.f));
    hold({K::W});
    for (int i = 0; i < 200; ++i) updateDebugFlight(gs, 0.1f);
    EXPECT_EQ(at().y, -1000.f);

    gs.player.onGround = true;
    leaveDebugFlight(gs);
    EXPECT_FALSE(gs.player.onGround);
    EXPECT_EQ(gs.player.velocityY, 0.f);
}

TEST_F(CourseMovementTest, CameraFollowsWithinTheCourse) {
    struct Case {
        float length, x, y;
        bool locked;
        Screen screen;
        sf::Vector2f expected;
    };
    const Case cases[] = {
        {3000.f, 100.f, 495.f, false, Screen::Playing, {400.f, 300.f}},
        {3000.f, 1500.f, 495.f, false, Screen::Playing, {1500.f, 300.f}},
        {3000.f, 1500.f, 100.f, false, Screen::Playing, {1500.f, 150.f}},
        {3000.f, 2900.f, 495.f, false, Screen::Playing, {2600.f, 300.f}},
        {600.f, 300.f, 495.f, false, Screen::Playing, {200.f, 300.f}},  // short course
        {3000.f, 2300.f, 495.f, true, Screen::Playing, {2600.f, 300.f}},
        {3000.f, 1500.f, 100.f, false, Screen::DebugFly, {1500.f, 150.f}},
        {3000.f, 1500.f, 100.f, false, Screen::Title, {400.f, 300.f}},
    };
    for (const Case& c : cases) {
        load(flatCourse(c.length), 2);
        gs.round.arenaLocked = c.locked;
        gs.screen = c.screen;
        placePlayer(gs.player, {c.x, c.y});
        updateCamera(gs);
        EXPECT_EQ(gs.view.getCenter(), c.expected) << c.length << " " << c.x << " " << c.y;
    }
}

TEST_F(CourseMovementTest, ModFactorsMultiplyAndSizeIsClamped) {
    struct Case {
        std::vector<PhysicsFactors> mods;
        float gravity, run, jump, radius;
    };
    const Case cases[] = {
        {{}, 1200.f, 280.f, -500.f, 25.f},
        {{{2.f, 1.f, 1.f, 3.f}}, 2400.f, 280.f, -500.f, 40.f},
        {{{1.f, 1.f, 1.f, 0.1f}}, 1200.f, 280.f, -500.f, 10.f},
        {{{1.f, 2.f, 1.5f, 2.f}, {0.5f, 1.5f, 2.f, 0.5f}}, 600.f, 840.f, -1500.f, 25.f},
        // A broken factor is ignored rather than poisoning the physics.
        {{{NAN, 1.f, INFINITY, NAN}}, 1200.f, 280.f, -500.f, 25.f},
    };
    for (const Case& c : cases) {
        applyPhysicsFactors(gs, c.mods);
        EXPECT_FLOAT_EQ(gs.physics.gravity, c.gravity);
        EXPECT_FLOAT_EQ(gs.physics.runSpeed, c.run);
        EXPECT_FLOAT_EQ(gs.physics.jumpVelocity, c.jump);
        EXPECT_FLOAT_EQ(gs.physics.radius, c.radius);
        EXPECT_FLOAT_EQ(gs.player.body.getRadius(), c.radius);
        EXPECT_EQ(gs.player.body.getOrigin(), sf::Vector2f(c.radius, c.radius));
    }
    // A big player stands with its feet on the ground.
    applyPhysicsFactors(gs, {{1.f, 1.f, 1.f, 3.f}});
    placePlayer(gs.player, {300.f, 300.f});
    releaseAllKeys(gs);
    frames(120);
    EXPECT_FLOAT_EQ(at().y, 480.f);
}

TEST_F(CourseMovementTest, TouchTestUsesBothRadii) {
    placePlayer(gs.player, {100.f, 100.f});
    EXPECT_TRUE(touchesPlayer(gs.player, {134.f, 100.f}, 10.f));
    EXPECT_FALSE(touchesPlayer(gs.player, {135.f, 100.f}, 10.f));
    EXPECT_TRUE(touchesPlayer(gs.player, {120.f, 120.f}, 5.f));
}

TEST_F(CourseMovementTest, LoaderSetsTheRoundFrame) {
    Course c = flatCourse(4600.f);
    c.goal = {4480.f, 472.f};
    c.waterLevel = 210.f;
    c.movingClouds = {makeMovingCloud({10, 10}, {1, 1}, 2, 100)};
    gs.player.dashSpeed = 300.f;
    gs.player.momentumX = 100.f;
    gs.player.cloudIndex = 0;
    gs.player.velocityY = 50.f;
    gs.round.arenaLocked = true;
    loadCourseIntoRound(gs, c, 1, 2, 1);
    EXPECT_EQ(gs.round.world, 1);
    EXPECT_EQ(gs.round.zone, 2);
    EXPECT_FLOAT_EQ(gs.round.courseLength, 4600.f);
    EXPECT_FLOAT_EQ(gs.round.waterLevel, 210.f);
    EXPECT_EQ(gs.round.goalPosition, sf::Vector2f(4480.f, 472.f));
    EXPECT_FLOAT_EQ(gs.round.arenaLeft, 3800.f);
    EXPECT_FLOAT_EQ(gs.round.arenaCameraX, 4200.f);
    EXPECT_FALSE(gs.round.arenaLocked);
    EXPECT_EQ(gs.round.course.movingClouds.size(), 1u);
    EXPECT_EQ(at(), sf::Vector2f(100.f, 495.f));
    EXPECT_EQ(gs.player.lastSafePosition, sf::Vector2f(100.f, 495.f));
    EXPECT_EQ(gs.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.player.momentumX, 0.f);
    EXPECT_EQ(gs.player.cloudIndex, -1);
    EXPECT_EQ(gs.player.velocityY, 0.f);

    loadCourseIntoRound(gs, c, 1, 2, 3);
    EXPECT_EQ(gs.round.goalPosition, sf::Vector2f(4480.f, 472.f));  // length - 120
    // An empty course loads and plays without harm.
    loadCourseIntoRound(gs, Course{}, 0, 0, 2);
    frames(30);
    checkFallOut(gs, nullptr);
}
