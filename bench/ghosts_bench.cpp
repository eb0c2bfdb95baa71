#include <benchmark/benchmark.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <memory>

#include "game/course/course_table.h"
#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "platform/platform.h"

namespace {

// The whole play screen drawn off-screen with 0 or 5 ghosts and their name
// tags; the difference is what the ghosts cost a frame. Needs a display.
void BM_DrawPlayScreenWithGhosts(benchmark::State& state) {
    auto world = std::make_unique<World>();
    world->courses = buildAllCourses();
    applyPhysicsProduct(*world, PhysicsFactors{});
    startRound(*world, 0, 1);
    placePlayer(world->player, world->round.startPosition);
    // One picture and one font for every run: each new graphics context
    // costs the display a connection.
    static sf::RenderTexture target;
    static const bool made = target.create(800, 600);
    if (!made) {
        state.SkipWithError("no display for the render texture");
        return;
    }
    static sf::Font font;
    static const bool haveFont = (enterProgramFolder(), font.loadFromFile(fontPath()));
    PlayScene scene{*world};
    scene.font = haveFont ? &font : nullptr;
    scene.view = sf::View(sf::FloatRect(0.f, 0.f, 800.f, 600.f));
    scene.lobbyLine = "RACE  0:05.0   6 players";
    for (int i = 0; i < state.range(0); ++i) {
        GhostLook g;
        g.position = {150.f + 120.f * float(i), 480.f};
        g.table = i % 2;
        g.index = i % 3;
        g.fill = sf::Color(120, 255, 120);
        g.name = state.range(1) ? "Player" + std::to_string(i) : "";
        scene.ghosts.push_back(g);
    }
    for (auto _ : state) {
        target.clear();
        drawPlayScreen(scene, target);
        target.display();
    }
}
BENCHMARK(BM_DrawPlayScreenWithGhosts)->Args({0, 1})->Args({5, 0})->Args({5, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
