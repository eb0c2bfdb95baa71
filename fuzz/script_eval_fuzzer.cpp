// Runtime: every good script is fired for every event and ticked, against
// hooks that behave like a small game. Nothing may crash, and the step
// budget must hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script/parser.h"
#include "script/runtime.h"

namespace {

// The variables the hooks expose, with their starting values. Any other name is left to the
// script.
struct Game {
    std::map<std::string, float> vars{{"gems", 0.f}, {"hearts", 3.f}, {"x", 100.f},
                                      {"speed", 1.f}, {"time", 0.f}};
    // Counts every command the runtime hands to runCommand.
    long commands = 0;
};

// Each lambda captures g by reference, so the Game must outlive the returned hooks.
zelk::ScriptHooks hooksFor(Game& g) {
    zelk::ScriptHooks h;
    h.getVariable = [&g](const std::string& name, float& value) {
        auto it = g.vars.find(name);
        // Returning false for an unknown name leaves value untouched and lets the runtime treat
        // the name as the script's own.
        if (it == g.vars.end()) return false;
        value = it->second;
        return true;
    };
    h.setVariable = [&g](const std::string& name, float value) {
        auto it = g.vars.find(name);
        if (it == g.vars.end()) return false;
        // A NaN write is dropped, but the hook still reports the name as handled.
        if (!std::isnan(value)) it->second = value;
        // hearts is overwritten with truncateClamped(value, 1, 3) after every write, NaN included.
        if (name == "hearts") it->second = static_cast<float>(zelk::truncateClamped(value, 1, 3));
        return true;
    };
    h.runCommand = [&g](const zelk::Stmt& st, std::span<const float> args, const std::string& text) {
        // Aborts when the runtime passes more than three arguments, or text to any statement other
        // than say.
        if (args.size() > 3) std::abort();
        if (st.kind != zelk::StmtKind::Say && !text.empty()) std::abort();
        ++g.commands;
    };
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    auto script = zelk::compileScript(source);
    if (!script || !script->error.empty()) return 0;
    Game game;
    zelk::ScriptHooks hooks = hooksFor(game);
    // Listing the same script twice makes each event fire it twice, so the step bound is tested
    // against two runs sharing one counter.
    std::vector<std::shared_ptr<zelk::Script>> list{script, script};
    for (const char* event : {"start", "jump", "gem", "hurt", "stomp", "bosshit", "finish"}) {
        zelk::fireEvent(list, event, hooks);
        // The counter may overshoot the budget by at most kMaxNesting + 1 steps.
        if (script->steps > zelk::kStepBudget + zelk::kMaxNesting + 1) std::abort();
    }
    // Three ticks of 0.5 s each, so "every" handlers with short periods fall due more than once.
    for (int frame = 0; frame < 3; ++frame) zelk::tickEvery(*script, 0.5f, hooks);
    // Without hooks every name is the script's own.
    zelk::fireEvent(list, "start", zelk::ScriptHooks{});
    return 0;
}
