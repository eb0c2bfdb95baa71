// Springs, dash panels, the boss arena, falling out, debug flight, the
// camera, mod physics and the course loader.
#include <cmath>

#include "app/play_events.h"
#include "app/loop.h"
#include "movement_fixture.h"

using K = sf::Keyboard;

class CourseMovementTest : public MovementTest {};

TEST_F(CourseMovementTest, SpringThrowsThePlayerUp) {
    Course c = flatCourse(3000.f);
    // The spring is 100 px to the right of the start, and the player runs at it.
    c.springs = {{400.f, 520.f}};
    load(c);
    standAt(300.f, 520.f);
    hold({K::D});
    bool thrown = false;
    // Runs at most 60 frames and stops on the first frame with an upward speed past -900.
    for (int i = 0; i < 60 && !thrown; ++i) {
        frames(1);
        thrown = gs.world.player.velocityY < -900.f;
    }
    ASSERT_TRUE(thrown);
    EXPECT_FALSE(gs.world.player.onGround);
    // The throw also clears any cloud link, and it happens within 32.5 px of the spring's x.
    EXPECT_EQ(gs.world.player.cloudIndex, -1);
    EXPECT_LT(std::abs(at().x - 400.f), 20.f + 12.5f);
    // Rising through a spring never fires it again.
    EXPECT_FLOAT_EQ(gs.world.player.velocityY, -950.f);
    frames(1);
    // Gravity makes velocityY larger every frame, so a value above -950 shows the spring did not
    // throw again.
    EXPECT_GT(gs.world.player.velocityY, -950.f);
}

TEST_F(CourseMovementTest, DashPanelBoostIsRenewedWhileStandingAndDecaysAfter) {
    Course c = flatCourse(5000.f);
    // The panel at 400 points left (-1) and the panel at 1000 points right (1); standing on either
    // sets a boost of 750 in its direction.
    c.dashPanels = {{400.f, 520.f, -1.f}, {1000.f, 520.f, 1.f}};
    load(c);
    standAt(400.f, 520.f);
    frames(1);
    EXPECT_FLOAT_EQ(gs.world.player.dashSpeed, -750.f);
    standAt(1000.f, 520.f);
    // A 0.001 s frame is too short for decay to change the value.
    frames(1, 0.001f);
    EXPECT_FLOAT_EQ(gs.world.player.dashSpeed, 750.f);
    // Off the panel the boost falls by 500 per second, and never past 0.
    standAt(2000.f, 520.f);
    frames(1, 0.1f);
    // 750 − 500 × 0.1 = 700.
    EXPECT_NEAR(gs.world.player.dashSpeed, 700.f, 0.01f);
    // Twenty more 0.1 s frames would take off 1000, more than the 700 left, so the boost stops at
    // 0.
    frames(20, 0.1f);
    EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
    // A panel does nothing to a player in the air over it.
    placePlayer(gs.world.player, {1000.f, 300.f});
    gs.world.player.onGround = false;
    frames(1);
    EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
}

TEST_F(CourseMovementTest, ArenaLocksInBossRoundsOnly) {
    for (int round : {1, 2, 3}) {
        // On a 4000-long course the arena begins at 4000 − 800 = 3200. Standing at 3301, just
        // inside it, locks rounds 2 and 3 only. A locked camera centres at x 3600; in round 1 it
        // follows the player at 3301.
        load(flatCourse(4000.f), round);
        EXPECT_FLOAT_EQ(gs.world.round.arenaLeft, 3200.f);
        standAt(3301.f, 520.f);
        frames(1);
        EXPECT_EQ(gs.world.round.arenaLocked, round != 1) << round;
        EXPECT_EQ(cameraCentre(gs.world).x, round != 1 ? 3600.f : 3301.f);
        if (round == 1) continue;
        // Locked: the arena's left edge is the new wall.
        hold({K::A});
        frames(60);
        // 3225 is the arena's left edge plus the base radius of 25.
        EXPECT_FLOAT_EQ(at().x, 3225.f);
        releaseAllKeys(gs);
    }
}

TEST_F(CourseMovementTest, FallingOutHurtsOnceAndReturnsToTheSafePlace) {
    // The counter is static so that the captureless lambda, turned into a plain function pointer
    // by the unary +, can reach it. It is reset on every run.
    static int hurts;
    hurts = 0;
    auto hurt = +[](World& w) {
        ++hurts;
        // The invulnerability set at 1 is already cleared by the time the hurt callback runs. The
        // -350 set here is overwritten, since velocityY is 0 afterwards.
        EXPECT_EQ(w.round.invulnerableTime, 0.f);
        w.player.velocityY = -350.f;
    };
    gs.world.round.invulnerableTime = 1.f;
    gs.world.player.lastSafePosition = {640.f, 495.f};
    gs.world.player.dashSpeed = 500.f;
    gs.world.player.cloudIndex = 2;
    placePlayer(gs.world.player, {900.f, 700.f});
    checkFallOut(gs.world, hurt);
    EXPECT_EQ(hurts, 0);  // exactly at 700 is not out yet
    placePlayer(gs.world.player, {900.f, 701.f});
    checkFallOut(gs.world, hurt);
    EXPECT_EQ(hurts, 1);
    // The player returns to lastSafePosition, and speed, dash and cloud link are all cleared.
    EXPECT_EQ(at(), sf::Vector2f(640.f, 495.f));
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
    EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.world.player.cloudIndex, -1);

    // In a form: back to safety without a hurt.
    gs.world.round.form.active = true;
    placePlayer(gs.world.player, {900.f, 800.f});
    checkFallOut(gs.world, hurt);
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(at(), sf::Vector2f(640.f, 495.f));
}

TEST_F(CourseMovementTest, PitFallLeadsBackToTheEdge) {
    Course c;
    // Flat at 520 up to x 300, a pit floor at 900 from 301 to 600, then flat again from 601. A
    // null hurt callback is allowed.
    c.groundLine = {{0, 520}, {300, 520}, {301, 900}, {600, 900}, {601, 520}, {2000, 520}};
    load(c);
    standAt(200.f, 520.f);
    hold({K::D});
    int outs = 0;
    // Runs right into the pit with a fall-out check every frame, and stops at the first frame past
    // kFallOutY. The player comes back between 280 and 300, just before the pit edge.
    for (int i = 0; i < 90; ++i) {
        frames(1);
        if (at().y > kFallOutY) ++outs;
        checkFallOut(gs.world, nullptr);
        if (outs) break;
    }
    EXPECT_EQ(outs, 1);
    EXPECT_LT(at().x, 300.f);
    EXPECT_GT(at().x, 280.f);

    // A fall fast enough to reach the pit floor within one frame does not
    // make the floor the place to come back to.
    placePlayer(gs.world.player, {450.f, 680.f});
    // 2000 px/s over 0.1 s moves 200 px, through the pit floor within one frame.
    gs.world.player.velocityY = 2000.f;
    releaseAllKeys(gs);
    frames(1, 0.1f);
    EXPECT_TRUE(gs.world.player.onTerrain);
    EXPECT_LT(gs.world.player.lastSafePosition.x, 300.f);
    checkFallOut(gs.world, nullptr);
    // The later fall-out check sends the player back above kFallOutY, to the spot left of the pit.
    EXPECT_LT(at().y, kFallOutY);
}

TEST_F(CourseMovementTest, DebugFlightMovesFreelyWithinBounds) {
    gs.screen = Screen::DebugFly;
    prepareWorldFrame(gs);
    placePlayer(gs.world.player, {500.f, 300.f});
    gs.world.player.velocityY = 300.f;
    hold({K::D, K::Up});
    // Flight moves 500 px/s on each axis: 0.1 s gives +50 in x and −50 in y, since up means
    // smaller y. Vertical speed is zeroed, and letter keys and arrow keys both steer.
    updateDebugFlight(gs.world, 0.1f);
    EXPECT_EQ(at(), sf::Vector2f(550.f, 250.f));
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
    EXPECT_FALSE(gs.world.player.jumpHeldBefore);
    hold({K::Left, K::S, K::Space});
    updateDebugFlight(gs.world, 0.1f);
    EXPECT_EQ(at(), sf::Vector2f(500.f, 300.f));
    // Space while flying marks jumpHeldBefore.
    EXPECT_TRUE(gs.world.player.jumpHeldBefore);
    // Clamped: y to [-1000, 650], x to the course.
    hold({K::S, K::D});
    // 200 frames × 0.1 s × 500 = 10000 px, far past both limits, so x stops at 2975 at the
    // course's right end and y stops at 650.
    for (int i = 0; i < 200; ++i) updateDebugFlight(gs.world, 0.1f);
    EXPECT_EQ(at(), sf::Vector2f(2975.f, 650.f));
    updateCamera(gs);  // the shell's camera follows the flight
    // The camera stays at 2600 and 300 even though the player is at 650.
    EXPECT_EQ(gs.view.getCenter(), sf::Vector2f(2600.f, 300.f));
    hold({K::W});
    for (int i = 0; i < 200; ++i) updateDebugFlight(gs.world, 0.1f);
    EXPECT_EQ(at().y, -1000.f);

    gs.world.player.onGround = true;
    // Leaving flight clears onGround and the vertical speed, so the player falls from where the
    // flight ended.
    leaveDebugFlight(gs.world);
    EXPECT_FALSE(gs.world.player.onGround);
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
}

TEST_F(CourseMovementTest, CameraFollowsWithinTheCourse) {
    struct Case {
        float length, x, y;
        bool locked;
        Screen screen;
        sf::Vector2f expected;
    };
    // A half-view of 400 sets the clamps: x 100 gives centre 400 and x 2900 gives 3000 − 400 =
    // 2600. On the 600 course the right clamp, 600 − 400 = 200, wins over the left one. A player
    // at y 495 keeps centre y at 300, and one at y 100 moves it to 150. The locked case uses the
    // arena centre 2600 whatever the player's x, DebugFly follows like Playing, and Title keeps
    // (400, 300).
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
        // Round 2 is loaded so the arena lock case can apply.
        load(flatCourse(c.length), 2);
        gs.world.round.arenaLocked = c.locked;
        gs.screen = c.screen;
        placePlayer(gs.world.player, {c.x, c.y});
        updateCamera(gs);
        EXPECT_EQ(gs.view.getCenter(), c.expected) << c.length << " " << c.x << " " << c.y;
    }
}

TEST_F(CourseMovementTest, ModFactorsMultiplyAndSizeIsClamped) {
    struct Case {
        std::vector<PhysicsFactors> mods;
        float gravity, run, jump, radius;
    };
    // Factors are gravity, run, jump and size, applied to the bases 1200, 280, −500 and 25. Each
    // call starts again from the bases. Size 3 would give 75 and is clamped to 40, and 0.1 would
    // give 2.5 and is raised to 10. Two mods multiply: gravity 1 × 0.5 gives 600, run 2 × 1.5
    // gives 840, jump 1.5 × 2 gives −1500, and size 2 × 0.5 gives 25.
    const Case cases[] = {
        {{}, 1200.f, 280.f, -500.f, 25.f},
        {{{2.f, 1.f, 1.f, 3.f}}, 2400.f, 280.f, -500.f, 40.f},
        {{{1.f, 1.f, 1.f, 0.1f}}, 1200.f, 280.f, -500.f, 10.f},
        {{{1.f, 2.f, 1.5f, 2.f}, {0.5f, 1.5f, 2.f, 0.5f}}, 600.f, 840.f, -1500.f, 25.f},
        // A broken factor is ignored rather than poisoning the physics.
        {{{NAN, 1.f, INFINITY, NAN}}, 1200.f, 280.f, -500.f, 25.f},
    };
    for (const Case& c : cases) {
        applyPhysicsFactors(gs.world, c.mods);
        EXPECT_FLOAT_EQ(gs.world.physics.gravity, c.gravity);
        EXPECT_FLOAT_EQ(gs.world.physics.runSpeed, c.run);
        EXPECT_FLOAT_EQ(gs.world.physics.jumpVelocity, c.jump);
        EXPECT_FLOAT_EQ(gs.world.physics.radius, c.radius);
        EXPECT_FLOAT_EQ(gs.world.player.body.radius, c.radius);
    }
    // A big player stands with its feet on the ground.
    applyPhysicsFactors(gs.world, {{1.f, 1.f, 1.f, 3.f}});
    placePlayer(gs.world.player, {300.f, 300.f});
    releaseAllKeys(gs);
    frames(120);
    // 480 is the clamped radius of 40 above the ground at 520.
    EXPECT_FLOAT_EQ(at().y, 480.f);
}

TEST_F(CourseMovementTest, TouchTestUsesBothRadii) {
    placePlayer(gs.world.player, {100.f, 100.f});
    // With the player's radius of 25 plus 10, a distance of 34 touches and 35 does not, so
    // touching needs a distance below the sum. The diagonal case is about 28.3 apart, under 25 +
    // 5.
    EXPECT_TRUE(touchesPlayer(gs.world.player, {134.f, 100.f}, 10.f));
    EXPECT_FALSE(touchesPlayer(gs.world.player, {135.f, 100.f}, 10.f));
    EXPECT_TRUE(touchesPlayer(gs.world.player, {120.f, 120.f}, 5.f));
}

TEST_F(CourseMovementTest, LoaderSetsTheRoundFrame) {
    Course c = flatCourse(4600.f);
    c.goal = {4480.f, 472.f};
    c.waterLevel = 210.f;
    c.movingClouds = {makeMovingCloud({10, 10}, {1, 1}, 2, 100)};
    gs.world.player.dashSpeed = 300.f;
    gs.world.player.momentumX = 100.f;
    gs.world.player.cloudIndex = 0;
    gs.world.player.velocityY = 50.f;
    gs.world.round.arenaLocked = true;
    // Every player state set above is reset by the load: position and last safe spot go to the
    // start (100, 495), dash, momentum, cloud link and vertical speed are cleared, and the arena
    // is unlocked. Arena values come from the length: 4600 − 800 = 3800 and 4600 − 400 = 4200.
    loadCourseIntoRound(gs.world, c, 1, 2, 1);
    EXPECT_EQ(gs.world.round.world, 1);
    EXPECT_EQ(gs.world.round.zone, 2);
    EXPECT_FLOAT_EQ(gs.world.round.courseLength, 4600.f);
    EXPECT_FLOAT_EQ(gs.world.round.waterLevel, 210.f);
    EXPECT_EQ(gs.world.round.goalPosition, sf::Vector2f(4480.f, 472.f));
    EXPECT_FLOAT_EQ(gs.world.round.arenaLeft, 3800.f);
    EXPECT_FLOAT_EQ(gs.world.round.arenaCameraX, 4200.f);
    EXPECT_FALSE(gs.world.round.arenaLocked);
    EXPECT_EQ(gs.world.round.course.movingClouds.size(), 1u);
    EXPECT_EQ(at(), sf::Vector2f(100.f, 495.f));
    EXPECT_EQ(gs.world.player.lastSafePosition, sf::Vector2f(100.f, 495.f));
    EXPECT_EQ(gs.world.player.dashSpeed, 0.f);
    EXPECT_EQ(gs.world.player.momentumX, 0.f);
    EXPECT_EQ(gs.world.player.cloudIndex, -1);
    EXPECT_EQ(gs.world.player.velocityY, 0.f);

    loadCourseIntoRound(gs.world, c, 1, 2, 3);
    EXPECT_EQ(gs.world.round.goalPosition, sf::Vector2f(4480.f, 472.f));  // length - 120
    // An empty course loads and plays without harm.
    loadCourseIntoRound(gs.world, Course{}, 0, 0, 2);
    frames(30);
    checkFallOut(gs.world, nullptr);
}
