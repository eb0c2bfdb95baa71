#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "game/core/play_frame.h"
#include "game/core/world.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"

namespace {

// One frame of play of a built-in round, the player running right and
// jumping all the way; the round starts again whenever its goal is reached.
void BM_PlayFrame(benchmark::State& state) {
    auto owner = std::make_unique<World>();
    World& world = *owner;
    world.courses = buildAllCourses();
    applyPhysicsProduct(world, PhysicsFactors{});
    world.view = PlayView::Course;
    world.dt = 1.f / 60.f;
    int zone = int(state.range(0));
    startRound(world, zone, 1);
    placePlayer(world.player, world.round.startPosition);
    PlayInput input;
    input.right = input.jump = true;
    for (auto _ : state) {
        tickWorld(world, world.dt, input);
        world.events.clear();
        if (world.view != PlayView::Course) {  // the round was cleared
            state.PauseTiming();
            world.view = PlayView::Course;
            startRound(world, zone, 1);
            placePlayer(world.player, world.round.startPosition);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(world.player.body.position);
    }
}
// Paradise Valley (land), Ocean's Grace (water, air) and Molten Summit (hot: jets, lifts).
BENCHMARK(BM_PlayFrame)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
