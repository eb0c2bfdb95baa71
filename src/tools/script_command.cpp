// zelktool script FILE [--run EVENT [--times N]]: checks a mod script the
// way the mods screen does, and can run one event's handlers in a round
// without a window.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "game/core/world.h"
#include "game/course/course_table.h"
#include "game/round/round_flow.h"
#include "game/scripting/game_hooks.h"
#include "script/parser.h"
#include "game/scripting/script_events.h"
#include "script/runtime.h"
#include "script/script_file.h"
#include "tools/commands.h"

namespace {

struct ScriptArgs {
    std::string file;
    std::string event;  // empty: only check
    // With no --times the event fires once.
    long times = 1;
};

// Caps --times so a run stays bounded; 1000001 passes parseCount and is then refused here.
constexpr long kMaxTimes = 1000000;

// Accepts digits only, at most 9 of them, so std::stol never overflows: 999999999 fits in long,
// while "-3", "1e3" and an empty string give nullopt.
std::optional<long> parseCount(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stol(text);
}

// Exit code 2 with a message when the arguments do not fit.
std::optional<ScriptArgs> parseArgs(const std::vector<std::string>& args) {
    ScriptArgs a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A trailing --run or --times with no value falls through to the later branches and is
        // reported as an unexpected argument.
        if (arg == "--run" && i + 1 < args.size()) {
            a.event = args[++i];
            // Lowercases ASCII letters only, so "TICK" and "tick" name the same event for
            // eventKindFromName.
            for (char& c : a.event)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        } else if (arg == "--times" && i + 1 < args.size()) {
            auto n = parseCount(args[++i]);
            if (!n || *n > kMaxTimes) {
                std::cerr << "zelktool script: --times needs a whole number from 0 to "
                          << kMaxTimes << "\n";
                return std::nullopt;
            }
            a.times = *n;
        } else if (a.file.empty() && !arg.empty() && arg[0] != '-') {
            a.file = arg;
        } else {
            std::cerr << "zelktool script: unexpected argument '" << arg << "'\n";
            return std::nullopt;
        }
    }
    if (a.file.empty()) {
        std::cerr << "usage: zelktool script FILE [--run EVENT [--times N]]\n";
        return std::nullopt;
    }
    // --times without --run is accepted but has no effect, because an empty event means only
    // checking.
    if (!a.event.empty() && zelk::eventKindFromName(a.event) == zelk::EventKind::Unknown) {
        std::cerr << "zelktool script: there's no event called \"" << a.event << "\"\n";
        return std::nullopt;
    }
    return a;
}

// Prints "ok" first, then each handler's event and interval; %g writes 2 as "2" and 0.5 as "0.5".
void printHandlers(const zelk::Script* script) {
    std::cout << "ok\n";
    if (!script) return;
    for (const auto& h : script->handlers) {
        char interval[32];
        std::snprintf(interval, sizeof interval, "%g", static_cast<double>(h.interval));
        std::cout << h.event << ' ' << interval << '\n';
    }
}

// The built-in round 1 of world 0, zone 0, with the player at its start.
void setUpHeadlessRound(World& world) {
    world.courses = buildAllCourses();
    world.progress.world = 0;
    world.progress.character = 0;
    startRound(world, 0, 1);
    world.player.body.position = world.round.startPosition;
    world.view = PlayView::Course;
}

// Each value starts at 0, so a name that getGameVariable does not fill prints 0.
void printState(const World& world) {
    static const char* const names[] = {"gems", "hearts", "x",    "y",    "vx",
                                        "vy",   "gravity", "speed", "jump", "size"};
    for (const char* name : names) {
        float value = 0.f;
        getGameVariable(world, name, value);
        std::cout << name << ' ' << zelk::formatNumber(value) << '\n';
    }
}

int runEvent(const std::shared_ptr<zelk::Script>& script, const ScriptArgs& a) {
    auto world = std::make_unique<World>();
    setUpHeadlessRound(*world);
    if (script) world->script.scripts.push_back(script);
    // Says are recorded into sayLog so they can be printed after the loop.
    world->script.recordSays = true;
    // With --times 0 no handler runs, but the state of the fresh round is still printed.
    for (long i = 0; i < a.times; ++i) {
        beginScriptFrame(*world);  // each firing as in a frame of its own
        raiseScriptEvent(*world, a.event);
        // Damage queued by the handlers is applied inside the same iteration, so the next firing
        // sees the hearts after it.
        applyScriptDamage(*world);  // as the next frame of play would
        world->events.clear();      // sounds: nothing plays here
    }
    for (const auto& text : world->script.sayLog) std::cout << "say: " << text << '\n';
    printState(*world);
    return 0;
}

int runScriptCommand(const std::vector<std::string>& args) {
    auto a = parseArgs(args);
    if (!a) return 2;
    std::string source;
    if (!readScriptFile(a->file, source)) {
        std::cerr << "zelktool script: cannot read " << a->file << "\n";
        return 1;
    }
    auto script = zelk::compileScript(source);
    // A compile error is printed to standard output and exits 1; a null script skips this check
    // and prints only "ok" or runs no handlers.
    if (script && !script->error.empty()) {
        std::cout << script->error << '\n';
        return 1;
    }
    if (a->event.empty()) {
        printHandlers(script.get());
        return 0;
    }
    return runEvent(script, *a);
}

ToolRegistrar reg{{"script",
                   "script FILE [--run EVENT [--times N]]   check a mod script; run an event's "
                   "handlers in a headless round",
                   &runScriptCommand}};

}  // namespace
