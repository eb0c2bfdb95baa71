#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/game_state.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"

namespace {

// A built-in machine round (hazards and molten lifts) crowded with 200
// badniks round the player, 200 shots in the air and 50 falling bombs.
struct CrowdedRound {
    GameState gs;
    ObjectsState crowd;

    CrowdedRound() {
        // Any player file the round writes goes to a scratch folder.
        setenv("APPDATA", "/tmp/zelk-objects-bench", 1);
        gs.courses = buildAllCourses();
        applyPhysicsProduct(gs, PhysicsFactors{});
        gs.screen = Screen::Playing;
        gs.dt = 1.f / 60.f;
        startRound(gs, 1, 1);
        standPlayer();
        for (int i = 0; i < 200; ++i) {
            float x = 700.f + 8.f * float(i);
            addBadnik(gs, i % 2, {x, i % 2 ? 200.f : 400.f}, 0.7f * float(i));
        }
        for (int i = 0; i < 200; ++i)
            gs.objects.shots.push_back({{1100.f + 4.f * float(i), 100.f + float(i % 40)}, {0.f, 0.f}});
        for (int i = 0; i < 50; ++i) gs.objects.bombs.push_back({{1200.f + 12.f * float(i), -2000.f}, 0.f});
        crowd = gs.objects;
    }

    // Puts the crowd back once a second of play, before shots and bombs
    // thin out, and keeps the player from dying.
    void refresh(int frame) {
        gs.round.invulnerableTime = 1000.f;
        gs.round.hearts = 3;
        if (frame % 60 == 0) {
            gs.objects = crowd;
            standPlayer();
        }
    }

    // On the ground among the Crawlers and under the Buzzers, so they run
    // into the player and fire at it.
    void standPlayer() {
        float ground = groundHeightAt(gs.round.course.groundLine, 1500.f);
        placePlayer(gs.player, {1500.f, ground - gs.player.radius});
        gs.player.velocityY = 0.f;
        gs.player.onGround = true;
    }
};

void BM_ObjectSteps(benchmark::State& state) {
    CrowdedRound r;
    int frame = 0;
    for (auto _ : state) {
        r.refresh(frame++);
        GameState& gs = r.gs;
        updateBadniks(gs);
        updateBuzzerShots(gs);
        updateSpikePit(gs);
        updateHazards(gs);
        updateJets(gs);
        updateLifts(gs);
        updateBombs(gs);
        updatePlacedObjects(gs);
        updateParticles(gs, gs.dt);
        benchmark::DoNotOptimize(gs.objects.shots.data());
    }
    state.counters["shots"] = double(r.gs.objects.shots.size());
}
BENCHMARK(BM_ObjectSteps);

// One whole headless frame of play with the crowd.
void BM_CrowdedPlayFrame(benchmark::State& state) {
    CrowdedRound r;
    int frame = 0;
    for (auto _ : state) {
        r.refresh(frame++);
        updatePlayFrame(r.gs);
        benchmark::DoNotOptimize(r.gs.player.body.getPosition());
    }
    state.counters["badniks"] = double(r.gs.objects.badniks.size());
}
BENCHMARK(BM_CrowdedPlayFrame);

}  // namespace
