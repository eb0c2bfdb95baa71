#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/core/play_frame.h"
#include "game/core/world.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"

namespace {

// A built-in machine round (hazards and molten lifts) crowded with 200
// badniks round the player, 200 shots in the air and 50 falling bombs.
struct CrowdedRound {
    World world;
    ObjectsState crowd;

    CrowdedRound() {
        world.courses = buildAllCourses();
        applyPhysicsProduct(world, PhysicsFactors{});
        world.view = PlayView::Course;
        world.dt = 1.f / 60.f;
        startRound(world, 1, 1);
        standPlayer();
        for (int i = 0; i < 200; ++i) {
            float x = 700.f + 8.f * float(i);
            addBadnik(world, BadnikKind(i % 2), {x, i % 2 ? 200.f : 400.f}, 0.7f * float(i));
        }
        for (int i = 0; i < 200; ++i)
            world.objects.shots.push_back({{1100.f + 4.f * float(i), 100.f + float(i % 40)}, {0.f, 0.f}});
        for (int i = 0; i < 50; ++i) world.objects.bombs.push_back({{1200.f + 12.f * float(i), -2000.f}, 0.f});
        crowd = world.objects;
    }

    // Puts the crowd back once a second of play, before shots and bombs
    // thin out, and keeps the player from dying.
    void refresh(int frame) {
        world.round.invulnerableTime = 1000.f;
        world.round.hearts = 3;
        if (frame % 60 == 0) {
            world.objects = crowd;
            standPlayer();
        }
    }

    // On the ground among the Crawlers and under the Buzzers, so they run
    // into the player and fire at it.
    void standPlayer() {
        float ground = groundHeightAt(world.round.course.groundLine, 1500.f);
        placePlayer(world.player, {1500.f, ground - world.player.radius});
        world.player.velocityY = 0.f;
        world.player.onGround = true;
    }
};

void BM_ObjectSteps(benchmark::State& state) {
    CrowdedRound r;
    int frame = 0;
    for (auto _ : state) {
        r.refresh(frame++);
        World& world = r.world;
        updateBadniks(world);
        updateBuzzerShots(world);
        updateSpikePit(world);
        updateHazards(world);
        updateJets(world);
        updateLifts(world);
        updateBombs(world);
        updatePlacedObjects(world);
        updateParticles(world, world.dt);
        benchmark::DoNotOptimize(world.objects.shots.data());
    }
    state.counters["shots"] = double(r.world.objects.shots.size());
}
BENCHMARK(BM_ObjectSteps);

// One whole headless frame of play with the crowd.
void BM_CrowdedPlayFrame(benchmark::State& state) {
    CrowdedRound r;
    int frame = 0;
    for (auto _ : state) {
        r.refresh(frame++);
        playFrame(r.world);
        r.world.events.clear();
        benchmark::DoNotOptimize(r.world.player.body.position);
    }
    state.counters["badniks"] = double(r.world.objects.badniks.size());
}
BENCHMARK(BM_CrowdedPlayFrame);

}  // namespace
