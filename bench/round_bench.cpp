#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/game_state.h"
#include "app/input.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"

namespace {

// One frame of play of a built-in round, the player running right and
// jumping all the way; the round starts again whenever its goal is reached.
void BM_PlayFrame(benchmark::State& state) {
    setenv("APPDATA", "/tmp/zelk-round-bench", 1);  // achievements unlocked on the way
    auto owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    gs.courses = buildAllCourses();
    applyPhysicsProduct(gs, PhysicsFactors{});
    gs.screen = Screen::Playing;
    gs.dt = 1.f / 60.f;
    int zone = int(state.range(0));
    startRound(gs, zone, 1);
    placePlayer(gs.player, gs.round.startPosition);
    setKeyHeld(gs, sf::Keyboard::D, true);
    setKeyHeld(gs, sf::Keyboard::W, true);
    for (auto _ : state) {
        updatePlayerTimers(gs, gs.dt);
        updatePlayFrame(gs);
        if (gs.screen != Screen::Playing) {
            state.PauseTiming();
            gs.screen = Screen::Playing;
            startRound(gs, zone, 1);
            placePlayer(gs.player, gs.round.startPosition);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(gs.player.body.getPosition());
    }
}
// Paradise Valley (land), Ocean's Grace (water, air) and Molten Summit (hot: jets, lifts).
BENCHMARK(BM_PlayFrame)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
