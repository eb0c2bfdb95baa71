#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "game/core/play_frame.h"
#include "game/core/world.h"
#include "game/boss/boss.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"

namespace {

// One headless frame of play during the Nova Sentinel's homing rings at
// half health: both rings of 16 shots out and homing, the player standing
// in the arena (kept from harm so the fight goes on). The fight is wound
// back to the same moment whenever the rings end.
void BM_NovaHomingRingsFrame(benchmark::State& state) {
    auto owner = std::make_unique<World>();
    World& world = *owner;
    world.courses = buildAllCourses();
    world.progress.world = 1;
    applyPhysicsProduct(world, PhysicsFactors{});
    world.view = PlayView::Course;
    world.dt = 1.f / 60.f;
    startRound(world, 4, 2);
    float x = world.round.arenaLeft + 150.f;
    placePlayer(world.player, {x, groundHeightAt(world.round.course.groundLine, x) - world.player.body.radius});
    BossState& boss = world.round.boss;
    for (int i = 0; i < 60 * 60; ++i) {
        world.round.invulnerableTime = 100.f;
        playFrame(world);
        world.events.clear();
        if (boss.phase != BossPhase::None) boss.hitPoints = boss.maxHitPoints / 2;
        if (boss.phase == BossPhase::HomingRings && boss.phaseTime >= 1.35f) break;
    }
    if (boss.phase != BossPhase::HomingRings) {
        state.SkipWithError("the homing rings never came");
        return;
    }
    const RoundState round = world.round;
    const PlayerState player = world.player;
    const ObjectsState objects = world.objects;
    for (auto _ : state) {
        world.round.invulnerableTime = 100.f;
        playFrame(world);
        world.events.clear();
        benchmark::DoNotOptimize(boss.shots.homing.data());
        if (boss.phase != BossPhase::HomingRings) {
            state.PauseTiming();
            world.round = round;
            world.player = player;
            world.objects = objects;
            state.ResumeTiming();
        }
    }
    state.counters["homing"] = double(round.boss.shots.homing.size());
}
BENCHMARK(BM_NovaHomingRingsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
