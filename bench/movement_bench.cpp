/*
 * Times one frame of player movement on a made-up course, with right and jump held so the player
 * keeps running and jumping through platforms, clouds, springs and dash panels.
 */
#include <benchmark/benchmark.h>

#include "game/core/world.h"
#include "game/player/movement.h"
#include "game/round/round_loader.h"

namespace {

// A long course with plenty of everything movement looks at.
Course longCourse() {
    Course c;
    for (int i = 0; i <= 400; ++i) {
        float x = float(i) * 25.f;
        // Ground points every 25 units out to x = 10000, their heights stepping 520, 514, 508, 502
        // and repeating, so the slope changes at every point.
        c.groundLine.push_back({x, 520.f - 6.f * float(i % 4)});
    }
    for (int i = 0; i < 60; ++i) {
        float x = 300.f + float(i) * 160.f;
        c.platforms.push_back(makePlatform(x, 380.f, 100.f, 20.f));
        // Of the 60 platforms, every third also gets a moving cloud (20), every fourth a spring
        // (15) and every fifth a dash panel (12).
        if (i % 3 == 0) c.movingClouds.push_back(makeMovingCloud({x, 300.f}, {60.f, 20.f}, 3.f, 110.f));
        if (i % 4 == 0) c.springs.push_back({x + 60.f, 520.f});
        if (i % 5 == 0) c.dashPanels.push_back({x + 90.f, 520.f, 1.f});
    }
    return c;
}

void BM_MovementFrame(benchmark::State& state) {
    World world;
    applyPhysicsProduct(world, PhysicsFactors{});
    world.view = PlayView::Course;
    loadCourseIntoRound(world, longCourse(), 0, 0, 1);
    world.input.right = world.input.jump = true;
    int frame = 0;
    for (auto _ : state) {
        movePlayerFrame(world, 1.f / 60.f);
        checkFallOut(world, nullptr);
        // Run the course again from the start once the end is reached.
        if (++frame % 1500 == 0) placePlayer(world.player, {100.f, 495.f});
        benchmark::DoNotOptimize(world.player.body.position);
    }
}
BENCHMARK(BM_MovementFrame);

}  // namespace
