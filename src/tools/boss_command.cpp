// zelktool boss WORLD ZONE ROUND [--frames N] [--autoplay] [--safe] [--x X] [--character N] [--seed N]
//                                [--trace] [--png OUT.png]
// Runs the fight of a boss round headless at 60 frames a second, the player
// starting inside the arena (at x X, by default 150 px past its left edge),
// either standing still or, with --autoplay, played by the simple fight
// player. --safe keeps the hearts full so a picture can show a fight well
// under way. Prints how it ended:
//   phase PHASE hp H/M hearts H deaths D beaten B goal G seconds S
// --seed seeds the game's random numbers (the boss's random choices);
// --trace also prints every phase change and hurt; --png draws the last frame.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/boss/boss.h"
#include "game/boss/boss_autoplay.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/core/play_frame.h"
#include "game/cast/zones.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/tool_world.h"
#include "tools/png_output.h"

namespace {

constexpr int kMaxFrames = 1'000'000;
constexpr const char* kUsage =
    "usage: zelktool boss WORLD ZONE ROUND [--frames N] [--autoplay] [--safe] [--x X] [--character N] [--seed N] "
    "[--trace] [--png OUT.png]\n  WORLD 0-1, ZONE 0-4, ROUND 2-3\n";

struct BossArgs {
    int world = 0, zone = 0, round = 2, character = 0;
    int frames = 60 * 120;
    int seed = -1;
    bool autoplay = false, safe = false, trace = false;
    bool hasX = false;
    float x = 0.f;
    std::string png;
};

bool parseFlag(const std::string& key, BossArgs& b) {
    if (key == "--autoplay") return b.autoplay = true;
    if (key == "--safe") return b.safe = true;
    if (key == "--trace") return b.trace = true;
    return false;
}

bool parseArgs(const std::vector<std::string>& a, BossArgs& b) {
    if (!parseRoundArgs(a, b.world, b.zone, b.round) || b.round < 2) return false;
    for (size_t i = 3; i < a.size(); ++i) {
        const std::string& key = a[i];
        if (parseFlag(key, b)) continue;
        if (i + 1 >= a.size()) return false;
        const std::string& val = a[++i];
        bool ok = false;
        if (key == "--frames") ok = parseIntArg(val, 0, kMaxFrames, b.frames);
        else if (key == "--x") ok = parseFloatArg(val, b.x) && (b.hasX = true);
        else if (key == "--seed") ok = parseIntArg(val, 0, 1 << 30, b.seed);
        else if (key == "--png") ok = !val.empty() && (b.png = val, true);
        else if (key == "--character") ok = parseIntArg(val, 0, characterCount(b.world) - 1, b.character);
        if (!ok) return false;
    }
    return true;
}


struct FightResult {
    int deaths = 0;
    bool goal = false;
    int frames = 0;
};

void putInArena(World& world, const BossArgs& a) {
    float x = a.hasX ? a.x : world.round.arenaLeft + 150.f;
    float ground = groundHeightAt(world.round.course.groundLine, x);
    placePlayer(world.player, {x, ground - world.player.body.radius});
    world.player.lastSafePosition = world.player.body.position;
}

void traceFrame(const World& world, int frame, int& lastPhase, int lastHearts) {
    const BossState& b = world.round.boss;
    float t = float(frame) / 60.f;
    if (b.phase != lastPhase)
        std::cout << "t " << formatNumber(t) << " phase " << bossPhaseName(b.phase) << " hp " << b.hitPoints
                  << " hearts " << world.round.hearts << "\n";
    lastPhase = b.phase;
    if (world.round.hearts < lastHearts) {
        sf::Vector2f p = world.player.body.position;
        std::cout << "t " << formatNumber(t) << " hurt at " << formatNumber(p.x) << " " << formatNumber(p.y)
                  << " vy " << formatNumber(world.player.velocityY) << "; boss at " << formatNumber(b.position.x)
                  << " " << formatNumber(b.position.y) << "\n";
    }
}

FightResult fight(World& world, const BossArgs& a) {
    FightResult result;
    int lastPhase = -1;
    int lastHearts = world.round.hearts;
    for (int i = 0; i < a.frames; ++i) {
        world.input = a.autoplay ? steerBossAutoplay(world) : PlayInput{};
        if (world.input.flap) flapWings(world);
        updatePlayerTimers(world, world.dt);
        runPlaySteps(world);
        result.frames = i + 1;
        if (a.trace) traceFrame(world, i + 1, lastPhase, lastHearts);
        lastHearts = world.round.hearts;
        if (world.round.goalReached) {
            result.goal = true;
            break;
        }
        bool died = world.round.dead;
        endPlayFrame(world);
        world.events.clear();  // no sound, file or screen here
        if (died) {
            // The round started again: back into the arena for a fresh fight.
            ++result.deaths;
            putInArena(world, a);
        }
        if (a.safe) world.round.hearts = 3;
        lastHearts = world.round.hearts;
    }
    return result;
}

void printResult(const World& world, const FightResult& r) {
    const BossState& b = world.round.boss;
    std::cout << "phase " << bossPhaseName(b.phase) << " hp " << b.hitPoints << "/" << b.maxHitPoints << " hearts "
              << world.round.hearts << " deaths " << r.deaths << " beaten " << (world.round.bossBeaten ? 1 : 0)
              << " goal " << (r.goal ? 1 : 0) << " seconds " << formatNumber(float(r.frames) / 60.f) << "\n";
}

int runBoss(const std::vector<std::string>& args) {
    BossArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage;
        return 2;
    }
    if (!a.png.empty() && !displayAvailable("boss")) return 1;
    if (!a.png.empty()) a.png = std::filesystem::absolute(a.png).string();
    auto world = std::make_unique<World>();
    setUpToolWorld(*world, a.world, a.character);
    if (a.seed >= 0) seedPlayRandom(world->random, unsigned(a.seed));
    startRound(*world, a.zone, a.round);
    putInArena(*world, a);
    FightResult result = fight(*world, a);
    printResult(*world, result);
    return a.png.empty() ? 0 : writeWorldPng("boss", *world, a.png);
}

ToolRegistrar reg{{"boss",
                   "boss WORLD ZONE ROUND [--frames N] [--autoplay] [--safe] [--x X] [--character N] [--seed N] "
                   "[--trace] [--png OUT.png]   run a boss fight headless and print how it ended",
                   &runBoss}};

}  // namespace
