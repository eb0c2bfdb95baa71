#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/play_frame.h"
#include "game/core/world.h"
#include "game/special/special_stage.h"

namespace {

// One frame of the sphere stage at top speed with a jump always under way:
// the board never ends (blue spheres come back), so every frame crosses
// cell centres.
void BM_SpecialStageFrame(benchmark::State& state) {
    auto owner = std::make_unique<World>();
    World& world = *owner;
    world.view = PlayView::SpecialStage;
    startSpecialStage(world.special, 13);
    SpecialStageState& s = world.special;
    s.phase = SpecialPhase::Running;
    s.clock = 1000.f;  // top speed
    for (auto _ : state) {
        if (s.jumpCellsLeft <= 0) pressSpecialKey(s, SpecialKey::Jump);
        tickWorld(world, 1.f / 60.f, {});
        world.events.clear();
        if (s.phase != SpecialPhase::Running) {  // a landing on red: run on
            s.phase = SpecialPhase::Running;
            s.grid = buildSpecialGrid(13);
            s.blueLeft = 1000;
        }
    }
}
BENCHMARK(BM_SpecialStageFrame);

}  // namespace
