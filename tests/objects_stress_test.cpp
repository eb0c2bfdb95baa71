/*
 * Stress tests for the object steps. The first floods a long flat round with 2400 debug-placed
 * items and 200 badniks, then runs 600 frames of the object updates with D and W held. It checks
 * that the caps on placed items, platforms, particles and shots hold, and that the player's
 * position stays finite. The second test pushes each list past its cap. The third checks that a
 * burst and a sparkle are gone after 60 steps of a sixtieth of a second.
 */
#include <cmath>
#include <cstdlib>

#include "objects_fixture.h"

namespace {

// Every object step of a frame, in play order, after the player's move.
void objectFrame(GameState& gs) {
    updatePlayerMovement(gs.world, gs.dt);
    updateBadniks(gs.world);
    updateBuzzerShots(gs.world);
    updateSpikePit(gs.world);
    updateHazards(gs.world);
    updateJets(gs.world);
    updateLifts(gs.world);
    updateBombs(gs.world);
    updatePlacedObjects(gs.world);
    updateParticles(gs.world, gs.dt);
    gs.world.round.invulnerableTime = 0.f;  // keep every hurt landing
    // Hearts are refilled every frame too, so repeated hurts over 600 frames never run them out.
    gs.world.round.hearts = 3;
}

TEST_F(ObjectsTest, HundredsOfEveryPlacedThingAroundThePlayer) {
    load(flatCourse(4000.f, 520.f), 0, 0, 1);  // the spike-pit round
    gs.world.round.course.hazards = {{900.f, 520.f, 0.f}, {1100.f, 520.f, 1.f}};
    gs.world.round.course.jets = {{1000.f, 520.f, 2.f, 0.3f}};
    gs.world.round.course.lifts = {{1200.f, 1400.f, 600.f, 450.f, 3.f}};
    // A fixed seed gives the same placements on every run, so a failure repeats.
    std::srand(7);
    for (int i = 0; i < 2400; ++i) {
        // The selection cycles through every debug item kind, so each kind is placed many times.
        gs.world.objects.debugSelection = i % kDebugItemCount;
        // x falls in 700..1399 and y in 150..529, a box over the hazards, jet and lift.
        placeDebugItem(gs.world, {700.f + float(std::rand() % 700), 150.f + float(std::rand() % 380)});
    }
    for (int i = 0; i < 200; ++i)
        addBadnik(gs.world, BadnikKind(i % 2), {600.f + 4.f * float(i), i % 2 ? 380.f : 506.f}, 0.7f * i);
    EXPECT_LE(gs.world.objects.placed.size(), kMaxPlaced);
    EXPECT_LE(gs.world.round.course.platforms.size(), kMaxPlatforms);
    put({1000.f, 300.f});
    setKeyHeld(gs, sf::Keyboard::D, true);
    setKeyHeld(gs, sf::Keyboard::W, true);
    for (int frame = 0; frame < 600; ++frame) {
        // Every 150 frames the player is put back at (800, 200), so it stays among the objects.
        if (frame % 150 == 0) put({800.f, 200.f});
        objectFrame(gs);
        // ASSERT stops at the first frame that breaks a cap, naming that frame.
        ASSERT_LE(gs.world.objects.particles.size(), kMaxParticles);
        ASSERT_LE(gs.world.objects.shots.size(), kMaxShots);
    }
    EXPECT_TRUE(gs.world.objects.bombs.empty());  // every bomb reached the ground
    EXPECT_TRUE(std::isfinite(at().x) && std::isfinite(at().y));
}

TEST_F(ObjectsTest, PlacingStopsAtTheLimits) {
    gs.world.objects.debugSelection = kPlacedBomb;
    for (size_t i = 0; i < kMaxBombs + 10; ++i) placeDebugItem(gs.world, {100.f, 100.f});
    EXPECT_EQ(gs.world.objects.bombs.size(), kMaxBombs);
    gs.world.objects.debugSelection = 7;
    for (size_t i = 0; i < kMaxPlaced + 10; ++i) placeDebugItem(gs.world, {100.f, 100.f});
    EXPECT_EQ(gs.world.objects.placed.size(), kMaxPlaced);
    for (int i = 0; i < 200; ++i) addBurst(gs.world, {100.f, 100.f}, 400.f);
    EXPECT_EQ(gs.world.objects.particles.size(), kMaxParticles);
}

TEST_F(ObjectsTest, ParticlesFadeAway) {
    addBurst(gs.world, {100.f, 100.f}, 26.f);
    addSparkle(gs.world, {100.f, 100.f});
    ASSERT_FALSE(gs.world.objects.particles.empty());
    for (int i = 0; i < 60; ++i) updateParticles(gs.world, 1.f / 60.f);
    EXPECT_TRUE(gs.world.objects.particles.empty());
}

}  // namespace
