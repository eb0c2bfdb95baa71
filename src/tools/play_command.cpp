// zelktool play WORLD ZONE ROUND --frames N [--keys SCRIPT] [--character N] [--x X] [--png OUT.png]
// Plays a built-in round without a window at 60 frames a second, holding the
// keys a small script names, and prints the state it ends in:
//   x X y Y vy V hearts H gems G air A dead D goal R
// and, in the boss rounds 2 and 3, " boss PHASE hp H" (the boss's phase
// name and hit points). --x starts the player on the ground at x X instead
// of the round's start (a restart after death goes back to the start).
// dead is 1 when the player died (and the round restarted) during the run;
// goal is 1 when the goal was reached, and the run stops there. A portal
// into the special stage or the temple brings the player straight back to
// its return point, as leaving the stage with Esc would. The key
// script has lines "FRAMES KEYS..." ("120 D", "30 D W"; keys A-Z, Space,
// Left, Right, Up, Down; F flaps once as the line begins; # comments).
#include <SFML/Window/Keyboard.hpp>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/boss/boss.h"
#include "game/core/play_frame.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/key_script.h"
#include "tools/tool_world.h"
#include "platform/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: zelktool play WORLD ZONE ROUND --frames N [--keys SCRIPT] [--character N] [--x X] [--png OUT.png]\n"
    "  WORLD 0-1, ZONE 0-4, ROUND 1-3; SCRIPT lines: FRAMES KEYS... (e.g. \"120 D\", \"30 D W\")\n";

struct PlayArgs {
    int world = 0, zone = 0, round = 1, character = 0;
    int frames = -1;
    bool hasX = false;
    float x = 0.f;
    std::string keysPath;
    std::string png;
};

bool parseArgs(const std::vector<std::string>& a, PlayArgs& p) {
    if (!parseRoundArgs(a, p.world, p.zone, p.round)) return false;
    for (size_t i = 3; i < a.size(); i += 2) {
        if (i + 1 >= a.size()) return false;
        const std::string& key = a[i];
        const std::string& val = a[i + 1];
        bool ok = false;
        if (key == "--frames") ok = parseIntArg(val, 0, kMaxFrames, p.frames);
        else if (key == "--keys") ok = !val.empty() && (p.keysPath = val, true);
        else if (key == "--png") ok = !val.empty() && (p.png = val, true);
        else if (key == "--character") ok = parseIntArg(val, 0, characterCount(p.world) - 1, p.character);
        else if (key == "--x") ok = parseFloatArg(val, p.x) && (p.hasX = true);
        if (!ok) return false;
    }
    return p.frames >= 0;
}


struct RunResult {
    bool died = false;
    bool goal = false;
};

PlayInput inputOf(const KeyLine* line) {
    std::vector<int> keys;
    if (line)
        for (auto k : line->keys)
            if (k != sf::Keyboard::F) keys.push_back(k);
    return toolInputOfKeys(keys);
}

// Frames as the game plays them, stopping as soon as the goal is touched
// (before the round would end).
RunResult run(World& world, const std::vector<KeyLine>& script, int frames) {
    RunResult result;
    size_t line = 0;
    int left = script.empty() ? 0 : script[0].frames;
    bool lineStarts = true;
    for (int i = 0; i < frames; ++i) {
        while (line < script.size() && left <= 0) {
            if (++line < script.size()) left = script[line].frames;
            lineStarts = true;
        }
        const KeyLine* current = line < script.size() ? &script[line] : nullptr;
        world.input = inputOf(current);
        if (current && lineStarts && current->flap) flapWings(world);
        lineStarts = false;
        --left;
        updatePlayerTimers(world, world.dt);
        runPlaySteps(world);
        result.died = result.died || world.round.dead;
        if (world.round.goalReached) {
            result.goal = true;
            break;
        }
        endPlayFrame(world);
        if (world.view == PlayView::Away) world.view = PlayView::Course;  // a portal: back at once, as Esc would
        world.events.clear();  // no sound, file or screen here
    }
    return result;
}

void printState(const World& world, const RunResult& r) {
    sf::Vector2f at = world.player.body.position;
    const RoundState& round = world.round;
    std::cout << "x " << formatNumber(at.x) << " y " << formatNumber(at.y) << " vy "
              << formatNumber(world.player.velocityY) << " hearts " << formatNumber(float(round.hearts)) << " gems "
              << formatNumber(float(round.gems)) << " air " << formatNumber(round.air) << " dead "
              << (r.died ? 1 : 0) << " goal " << (r.goal ? 1 : 0);
    if (round.round >= 2)
        std::cout << " boss " << bossPhaseName(round.boss.phase) << " hp " << round.boss.hitPoints;
    std::cout << "\n";
}

int runPlay(const std::vector<std::string>& args) {
    PlayArgs p;
    if (!parseArgs(args, p)) {
        std::cerr << kUsage;
        return 2;
    }
    std::string text;
    if (!p.keysPath.empty() && !readFileLimited(p.keysPath, text, kMaxScriptBytes)) {
        std::cerr << "zelktool play: cannot read " << p.keysPath << "\n";
        return 1;
    }
    auto script = parseKeyScript(text, "play");
    if (!script) return 2;
    if (!p.png.empty()) p.png = std::filesystem::absolute(p.png).string();

    auto world = std::make_unique<World>();
    setUpToolWorld(*world, p.world, p.character);
    startRound(*world, p.zone, p.round);
    placePlayer(world->player, world->round.startPosition);
    if (p.hasX) standPlayerAt(*world, p.x);
    RunResult result = run(*world, *script, p.frames);
    printState(*world, result);
    return p.png.empty() ? 0 : writeWorldPng("play", *world, p.png);
}

ToolRegistrar reg{{"play",
                   "play WORLD ZONE ROUND --frames N [--keys SCRIPT] [--character N] [--x X] [--png OUT.png]   "
                   "run a round headless with scripted keys and print its state",
                   &runPlay}};

}  // namespace
