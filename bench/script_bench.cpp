#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/core/world.h"
#include "game/scripting/script_events.h"
#include "game/scripting/game_hooks.h"
#include "script/parser.h"
#include "script/runtime.h"

namespace {

// Spends the whole 5000-step budget on arithmetic, comparisons and ifs,
// reading script and game variables.
const char* kBudgetHandler =
    "on jump:\n"
    "  repeat 100:\n"
    "    repeat 100:\n"
    "      add n 1\n"
    "      if n % 7 == 3 and x > 0:\n"
    "        set m (m * 2 + n / 3) % 1000\n"
    "      else:\n"
    "        add k gems - 1\n";

void BM_ScriptBudgetFiring(benchmark::State& state) {
    auto world = std::make_unique<World>();
    world->view = PlayView::Course;
    world->player.body.position = sf::Vector2f(100.f, 400.f);
    auto script = zelk::compileScript(kBudgetHandler);
    world->script.scripts.push_back(script);
    for (auto _ : state) {
        beginScriptFrame(*world);  // a firing per frame, as in play
        raiseScriptEvent(*world, "jump");
        benchmark::DoNotOptimize(script->steps);
    }
    state.counters["steps"] = static_cast<double>(script->steps);
}
BENCHMARK(BM_ScriptBudgetFiring)->Unit(benchmark::kMicrosecond);

// The worst script we know: eight handlers due every frame, each looping
// 100 x 100 over a say whose long text is filled in from many variables.
std::string hostileScript() {
    std::string text;
    while (text.size() < 4000) text += "{x}{gems}{hearts}{score}";
    std::string s;
    for (int h = 0; h < 8; ++h)
        s += "every 0:\n  repeat 100:\n    repeat 100:\n      say \"" + text + "\"\n";
    return s;
}

// One frame of play's script work with that script enabled.
void BM_ScriptHostileFrame(benchmark::State& state) {
    auto world = std::make_unique<World>();
    world->view = PlayView::Course;
    world->player.body.position = sf::Vector2f(100.f, 400.f);
    auto script = zelk::compileScript(hostileScript());
    if (!script->error.empty()) state.SkipWithError(script->error.c_str());
    world->script.scripts.push_back(script);
    for (auto _ : state) {
        beginScriptFrame(*world);
        updateScripts(*world, 0.1f);  // every handler due in every frame measured
        world->events.clear();
    }
}
BENCHMARK(BM_ScriptHostileFrame)->Unit(benchmark::kMicrosecond);

// A 2,000-line script: 200 handlers of ten lines each.
std::string largeScript() {
    std::string s;
    for (int h = 0; h < 200; ++h) {
        s += h % 2 ? "on jump:\n" : "every 0.5:\n";
        s += "  # keep score\n";
        s += "  add score gems * 2 + random(1, 10)\n";
        s += "  if score > 100 and not (hearts == 3):\n";
        s += "    say \"Score: {score}\"\n";
        s += "    heal 1\n";
        s += "  else:\n";
        s += "    boost 300 (0 - 200)\n";
        s += "  repeat 3:\n";
        s += "    spawn gem (x % 50) -60\n";
    }
    return s;
}

void BM_ScriptParseTwoThousandLines(benchmark::State& state) {
    const std::string source = largeScript();
    for (auto _ : state) {
        auto script = zelk::compileScript(source);
        benchmark::DoNotOptimize(script->handlers.size());
    }
    state.counters["lines"] = 2000;
}
BENCHMARK(BM_ScriptParseTwoThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
