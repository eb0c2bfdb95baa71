#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/play_frame.h"
#include "game/core/world.h"
#include "game/doomsday/doomsday.h"

namespace {

// A frame of the Doomsday flight at its busiest: the clock held just before
// 57 s, where asteroids come fastest, with everything launched so far still
// on its way (about 20 asteroids, 4 enemies, their shots and 25 gems).
void BM_DoomsdayFlightFrame(benchmark::State& state) {
    auto owner = std::make_unique<World>();
    World& world = *owner;
    world.view = PlayView::Doomsday;
    startDoomsdayZone(world);
    DoomsdayState& d = world.doomsday;
    d.phase = DoomFlight;
    auto keepFlying = [&] {
        d.flightTime = 56.9f;
        d.energy = 100.f;
        d.protection = 1.f;  // hurts cost nothing here: the flight goes on
    };
    for (int i = 0; i < 600; ++i) {  // fill the sky
        keepFlying();
        tickWorld(world, 1.f / 60.f, {});
        world.events.clear();
    }
    for (auto _ : state) {
        keepFlying();
        tickWorld(world, 1.f / 60.f, {});
        world.events.clear();
    }
    state.counters["asteroids"] = double(d.asteroids.size());
    state.counters["enemies"] = double(d.enemies.size());
    state.counters["shots"] = double(d.shots.size());
    state.counters["gems"] = double(d.gems.size());
}
BENCHMARK(BM_DoomsdayFlightFrame);

}  // namespace
