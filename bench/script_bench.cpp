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
        raiseScriptEvent(*world, "jump");
        benchmark::DoNotOptimize(script->steps);
    }
    state.counters["steps"] = static_cast<double>(script->steps);
}
BENCHMARK(BM_ScriptBudgetFiring)->Unit(benchmark::kMicrosecond);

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
