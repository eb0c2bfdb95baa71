#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/game_state.h"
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
    setenv("APPDATA", "/tmp/zelk-boss-bench", 1);
    auto owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    gs.courses = buildAllCourses();
    gs.progress.world = 1;
    applyPhysicsProduct(gs, PhysicsFactors{});
    gs.screen = Screen::Playing;
    gs.dt = 1.f / 60.f;
    startRound(gs, 4, 2);
    float x = gs.round.arenaLeft + 150.f;
    placePlayer(gs.player, {x, groundHeightAt(gs.round.course.groundLine, x) - gs.player.body.getRadius()});
    BossState& boss = gs.round.boss;
    for (int i = 0; i < 60 * 60; ++i) {
        gs.round.invulnerableTime = 100.f;
        updatePlayFrame(gs);
        if (boss.phase != BossPhase::None) boss.hitPoints = boss.maxHitPoints / 2;
        if (boss.phase == BossPhase::HomingRings && boss.phaseTime >= 1.35f) break;
    }
    if (boss.phase != BossPhase::HomingRings) {
        state.SkipWithError("the homing rings never came");
        return;
    }
    const RoundState round = gs.round;
    const PlayerState player = gs.player;
    const ObjectsState objects = gs.objects;
    for (auto _ : state) {
        gs.round.invulnerableTime = 100.f;
        updatePlayFrame(gs);
        benchmark::DoNotOptimize(boss.shots.homing.data());
        if (boss.phase != BossPhase::HomingRings) {
            state.PauseTiming();
            gs.round = round;
            gs.player = player;
            gs.objects = objects;
            state.ResumeTiming();
        }
    }
    state.counters["homing"] = double(round.boss.shots.homing.size());
}
BENCHMARK(BM_NovaHomingRingsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
