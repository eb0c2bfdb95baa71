/*
 * Checks jumping, swimming, flapping and the in-air charge through the movement fixture and the
 * player functions it calls directly. The standing jump is measured against a launch speed of 500
 * px/s and gravity of 1200 px/s², first with very small steps and then at 60 frames per second.
 * Many checks step a single frame with dt 1e-6 so that the velocity read back is the launch or
 * stroke speed before gravity changes it. Flapping and the wing pictures are driven with flapWings
 * and updatePlayerTimers directly, without frames.
 */
#include <algorithm>

#include "app/play_events.h"
#include "movement_fixture.h"

using K = sf::Keyboard;

namespace {

// rise is in pixels above the starting centre, and airTime is the seconds from the first pressed
// frame until the player is back on the ground.
struct JumpResult {
    float rise = 0.f;
    float airTime = 0.f;
};

}  // namespace

class JumpTest : public MovementTest {
protected:
    // Presses W for `heldFrames` frames from standing, then measures the jump.
    JumpResult jumpFromStanding(float dt, int heldFrames) {
        standAt(200.f, 520.f);
        // One settling frame comes before the measurement so the first measured frame starts from
        // the ground.
        frames(1, dt);
        float startY = at().y, minY = startY, t = 0.f;
        hold({K::W});
        // The 5000-frame cap ends the loop even if the player never lands.
        for (int i = 0; i < 5000; ++i) {
            if (i == heldFrames) releaseAllKeys(gs);
            frames(1, dt);
            t += dt;
            minY = std::min(minY, at().y);
            if (gs.world.player.onGround) break;
        }
        return {startY - minY, t};
    }
};

TEST_F(JumpTest, StandingJumpRisesAbout104PxAndLastsAbout083s) {
    JumpResult fine = jumpFromStanding(1.f / 1200.f, 1);
    // The rise is v²/2g = 500²/2400 ≈ 104.2 px, and the air time is 2v/g = 1000/1200 ≈ 0.833 s.
    EXPECT_NEAR(fine.rise, 500.f * 500.f / (2.f * 1200.f), 1.f);
    EXPECT_NEAR(fine.airTime, 2.f * 500.f / 1200.f, 0.01f);
    // Releasing the key at once does not shorten the jump.
    JumpResult held = jumpFromStanding(1.f / 1200.f, 400);
    EXPECT_NEAR(held.rise, fine.rise, 0.5f);
    // At the game's 60 frames per second the jump is close to the same.
    JumpResult frame = jumpFromStanding(1.f / 60.f, 1);
    // At 1/60 s steps the result may differ from the exact arc, so the checks allow 6 px and 0.04
    // s of tolerance.
    EXPECT_NEAR(frame.rise, 104.f, 6.f);
    EXPECT_NEAR(frame.airTime, 0.83f, 0.04f);
}

TEST_F(JumpTest, HoldingJumpJumpsAgainInTheFirstFrameOnTheGround) {
    standAt(200.f, 520.f);
    hold({K::Space});
    int landings = 0;
    for (int i = 0; i < 200; ++i) {
        bool wasGrounded = gs.world.player.onGround;
        frames(1);
        if (wasGrounded) {
            // Every frame that starts on the ground jumps.
            EXPECT_LT(gs.world.player.velocityY, -400.f) << "frame " << i;
            EXPECT_FALSE(gs.world.player.onGround);
            ++landings;
        }
    }
    EXPECT_GE(landings, 3);
}

TEST_F(JumpTest, JumpNeedsGroundAndUsesModJumpFactor) {
    placePlayer(gs.world.player, {200.f, 300.f});
    gs.world.player.onGround = false;
    hold({K::W});
    frames(1);
    EXPECT_GT(gs.world.player.velocityY, 0.f);  // in the air: no jump, falls

    // Only the third factor is raised to 1.5, and the launch becomes 500 × 1.5 = 750 px/s upward.
    applyPhysicsProduct(gs.world, PhysicsFactors{1.f, 1.f, 1.5f, 1.f});
    releaseAllKeys(gs);
    standAt(200.f, 520.f);
    hold({K::W});
    frames(1, 1e-6f);
    EXPECT_NEAR(gs.world.player.velocityY, -750.f, 0.1f);
}

TEST_F(JumpTest, FormJumpsAreStronger) {
    struct Case {
        bool active, divine;
        float factor;
    };
    // The jump factors are 1 with no form, 1.3 with the form active, and 1.45 with the form active
    // and divine.
    for (Case c : {Case{false, false, 1.f}, Case{true, false, 1.3f}, Case{true, true, 1.45f}}) {
        gs.world.round.form.active = c.active;
        gs.world.round.form.divine = c.divine;
        releaseAllKeys(gs);
        frames(1);
        standAt(200.f, 520.f);
        hold({K::W});
        frames(1, 1e-6f);
        EXPECT_NEAR(gs.world.player.velocityY, -500.f * c.factor, 0.1f);
    }
}

TEST_F(JumpTest, WaterJumpIsWeakerAndStrokesAreSpacedByCooldown) {
    Course c = flatCourse(3000.f);
    // The water level is at 100 and the ground at 520, so the player stays deep under the surface.
    c.waterLevel = 100.f;  // deep water: the player stays under the surface
    load(c);
    standAt(200.f, 520.f);
    hold({K::W});
    frames(1, 1e-6f);
    // A jump from the ground under water is 425 px/s, 0.85 times the 500 px/s launch.
    EXPECT_NEAR(gs.world.player.velocityY, -425.f, 0.1f);

    // Released, then pressed again in the air: a stroke at 330 px/s.
    releaseAllKeys(gs);
    // Three frames let the player leave the ground, so the next press counts as a stroke in the
    // water and not as a jump.
    frames(3);
    hold({K::W});
    frames(1, 1e-6f);
    EXPECT_NEAR(gs.world.player.velocityY, -330.f, 0.1f);
    EXPECT_NEAR(gs.world.player.swimCooldown, 0.3f, 1e-4f);

    // A new press inside 0.3 s does nothing; after it, strokes again.
    releaseAllKeys(gs);
    frames(6);  // 0.1 s
    hold({K::W});
    frames(1);
    // Being slower than -329 px/s shows no new stroke was taken, only gravity acted.
    EXPECT_GT(gs.world.player.velocityY, -330.f + 1.f);
    releaseAllKeys(gs);
    // Counting from the stroke, 6 + 1 + 12 = 19 frames is about 0.317 s, just past the 0.3 s
    // cooldown.
    frames(12);  // past 0.3 s in all
    hold({K::W});
    frames(1, 1e-6f);
    EXPECT_NEAR(gs.world.player.velocityY, -330.f, 0.1f);
}

TEST_F(JumpTest, NoStrokeAboveWaterOrOnTheGround) {
    Course c = flatCourse(3000.f);
    // The surface at 480 is below the player at y 300, so the player is in the air above the
    // water.
    c.waterLevel = 480.f;
    load(c);
    placePlayer(gs.world.player, {200.f, 300.f});  // in the air above the surface
    gs.world.player.onGround = false;
    hold({K::W});
    frames(1);
    EXPECT_GT(gs.world.player.velocityY, 0.f);
}

TEST_F(JumpTest, UnderWaterFallIsSlowAndCapped) {
    Course c = flatCourse(3000.f, 900.f);
    // A water level of 0 puts the whole course under water.
    c.waterLevel = 0.f;
    load(c);
    placePlayer(gs.world.player, {200.f, 100.f});
    frames(1, 0.1f);
    // Under water gravity is 0.45 × 1200 = 540 px/s², which gives 54 px/s after 0.1 s.
    EXPECT_NEAR(gs.world.player.velocityY, 1200.f * 0.45f * 0.1f, 0.01f);
    frames(20, 0.1f);
    // Twenty more frames of 0.1 s would reach far beyond 230 px/s without a cap, so the exact 230
    // shows the cap.
    EXPECT_FLOAT_EQ(gs.world.player.velocityY, 230.f);
}

TEST_F(JumpTest, OnlyWingedCharactersFlapAndFlapsAreSpaced) {
    for (int index = 0; index < 5; ++index) {
        gs.world.progress.world = 0;
        gs.world.progress.character = index;
        gs.world.player.flapCooldown = 0.f;
        gs.world.player.velocityY = 100.f;
        flapWings(gs.world);
        // Only characters 2 and 3 of world 0 flap, setting the velocity to -400 px/s. The others
        // leave it at 100.
        bool winged = index == 2 || index == 3;  // "Tr", "Ktr"
        EXPECT_EQ(gs.world.player.velocityY, winged ? -400.f : 100.f) << index;
    }
    gs.world.progress.character = 2;
    gs.world.player.flapCooldown = 0.f;
    flapWings(gs.world);
    gs.world.player.velocityY = 50.f;
    updatePlayerTimers(gs.world, 0.1f);
    flapWings(gs.world);  // cooldown 0.2 still running
    EXPECT_EQ(gs.world.player.velocityY, 50.f);
    // 0.1 + 0.11 = 0.21 s, past the 0.2 s cooldown, so this flap goes through.
    updatePlayerTimers(gs.world, 0.11f);
    flapWings(gs.world);
    EXPECT_EQ(gs.world.player.velocityY, -400.f);

    // After prepareWorldFrame has seen the pause, flapWings does nothing even when called directly
    // with no cooldown.
    gs.paused = true;
    prepareWorldFrame(gs);
    gs.world.player.flapCooldown = 0.f;
    gs.world.player.velocityY = 50.f;
    flapWings(gs.world);
    EXPECT_EQ(gs.world.player.velocityY, 50.f);
}

TEST_F(JumpTest, WingBeatShowsThePictureSequenceOneStepPerFrame) {
    gs.world.progress.character = 3;
    // At rest the wing picture is 2. A beat shows 3, 1, 0, 1, 2, one picture per 0.06 s update,
    // then stays at 2 with wingFrame back at -1.
    EXPECT_EQ(wingPictureIndex(gs.world.player), 2);
    flapWings(gs.world);
    std::vector<int> shown{wingPictureIndex(gs.world.player)};
    for (int i = 0; i < 6; ++i) {
        updatePlayerTimers(gs.world, 0.06f);
        shown.push_back(wingPictureIndex(gs.world.player));
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 1, 0, 1, 2, 2, 2}));
    EXPECT_EQ(gs.world.player.wingFrame, -1);

    // A long frame moves one step; the surplus carries into the next frames.
    flapWings(gs.world);
    // A 0.1 s update moves only one step. The time left over, together with the next 0.03 s, is
    // enough for one more step.
    updatePlayerTimers(gs.world, 0.1f);
    EXPECT_EQ(gs.world.player.wingFrame, 1);
    updatePlayerTimers(gs.world, 0.03f);
    EXPECT_EQ(gs.world.player.wingFrame, 2);
}

TEST_F(JumpTest, JumpPressInTheAirWithAllStonesStartsTheCharge) {
    // 127 sets the seven lowest bits, which this test treats as having all the stones.
    gs.world.progress.stonesMask = 127;
    placePlayer(gs.world.player, {200.f, 300.f});
    gs.world.player.velocityY = 200.f;
    gs.world.player.onGround = false;
    hold({K::W, K::D});
    frames(1);
    EXPECT_TRUE(gs.world.round.form.charging);
    // One frame after the press, chargeTime already reads 1.
    EXPECT_FLOAT_EQ(gs.world.round.form.chargeTime, 1.f);
    // While charging: no gravity, no steering, no jump.
    float x = at().x, y = at().y;
    // Ten more frames pass, and the position and velocity stay frozen during the charge.
    frames(10);
    EXPECT_EQ(gs.world.player.velocityY, 0.f);
    EXPECT_FLOAT_EQ(at().y, y);
    EXPECT_FLOAT_EQ(at().x, x);
}

TEST_F(JumpTest, NoChargeOnTheGroundOrWithoutEnergyOrStones) {
    gs.world.progress.stonesMask = 127;
    standAt(200.f, 520.f);
    hold({K::W});
    frames(1);
    EXPECT_FALSE(gs.world.round.form.charging);  // an ordinary jump
    EXPECT_LT(gs.world.player.velocityY, 0.f);

    struct Case {
        int stones;
        float energy;
    };
    // One case has 99.9 energy, just under 100, with all stones. The other has full energy with
    // mask 63, which lacks bit 6.
    for (Case c : {Case{127, 99.9f}, Case{63, 100.f}}) {
        gs.world.progress.stonesMask = c.stones;
        gs.world.round.form.energy = c.energy;
        releaseAllKeys(gs);
        placePlayer(gs.world.player, {200.f, 300.f});
        gs.world.player.onGround = false;
        // One frame with no key held comes first, so the following hold is a new press.
        frames(1);
        hold({K::W});
        frames(1);
        EXPECT_FALSE(gs.world.round.form.charging) << c.stones << " " << c.energy;
    }
}
