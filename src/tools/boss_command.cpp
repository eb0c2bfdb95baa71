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

#include "app/game_state.h"
#include "game/boss/boss.h"
#include "game/boss/boss_autoplay.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/draw/wings.h"
#include "game/cast/zones.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/scratch_appdata.h"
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

void putInArena(GameState& gs, const BossArgs& a) {
    float x = a.hasX ? a.x : gs.round.arenaLeft + 150.f;
    float ground = groundHeightAt(gs.round.course.groundLine, x);
    placePlayer(gs.player, {x, ground - gs.player.body.getRadius()});
    gs.player.lastSafePosition = gs.player.body.getPosition();
    updateCamera(gs);
}

FightResult fight(GameState& gs, const BossArgs& a) {
    FightResult result;
    int lastPhase = -1;
    int lastHearts = gs.round.hearts;
    for (int i = 0; i < a.frames; ++i) {
        if (a.autoplay) steerBossAutoplay(gs);
        updatePlayerTimers(gs, gs.dt);
        runPlaySteps(gs);
        result.frames = i + 1;
        const BossState& b = gs.round.boss;
        if (a.trace && b.phase != lastPhase)
            std::cout << "t " << formatNumber(float(i + 1) / 60.f) << " phase " << bossPhaseName(b.phase) << " hp "
                      << b.hitPoints << " hearts " << gs.round.hearts << "\n";
        lastPhase = b.phase;
        if (a.trace && gs.round.hearts < lastHearts) {
            sf::Vector2f p = gs.player.body.getPosition();
            std::cout << "t " << formatNumber(float(i + 1) / 60.f) << " hurt at " << formatNumber(p.x) << " "
                      << formatNumber(p.y) << " vy " << formatNumber(gs.player.velocityY) << "; boss at "
                      << formatNumber(b.position.x) << " " << formatNumber(b.position.y) << "\n";
        }
        lastHearts = gs.round.hearts;
        if (gs.round.goalReached) {
            result.goal = true;
            break;
        }
        bool died = gs.round.dead;
        endPlayFrame(gs);
        if (died) {
            // The round started again: back into the arena for a fresh fight.
            ++result.deaths;
            putInArena(gs, a);
        }
        if (a.safe) gs.round.hearts = 3;
        lastHearts = gs.round.hearts;
    }
    return result;
}

void printResult(const GameState& gs, const FightResult& r) {
    const BossState& b = gs.round.boss;
    std::cout << "phase " << bossPhaseName(b.phase) << " hp " << b.hitPoints << "/" << b.maxHitPoints << " hearts "
              << gs.round.hearts << " deaths " << r.deaths << " beaten " << (gs.round.bossBeaten ? 1 : 0) << " goal "
              << (r.goal ? 1 : 0) << " seconds " << formatNumber(float(r.frames) / 60.f) << "\n";
}

int renderPng(GameState& gs, const std::string& path) {
    if (!displayAvailable("boss")) return 1;
    enterProgramFolder();
    loadWingPictures(gs);
    gs.fontLoaded = gs.font.loadFromFile(fontPath());
    return writeFramePng("boss", path, [&](sf::RenderTarget& target) {
        target.setView(gs.view);
        drawPlayScreen(gs, target);
    });
}

int runBoss(const std::vector<std::string>& args) {
    BossArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage;
        return 2;
    }
    if (!a.png.empty() && !displayAvailable("boss")) return 1;
    if (!a.png.empty()) a.png = std::filesystem::absolute(a.png).string();
    ScratchAppData scratch("boss");
    auto owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    gs.courses = buildAllCourses();
    gs.progress.world = a.world;
    gs.progress.character = a.character;
    applyPhysicsProduct(gs, PhysicsFactors{});
    gs.screen = Screen::Playing;
    gs.dt = 1.f / 60.f;
    if (a.seed >= 0) std::srand(unsigned(a.seed));
    startRound(gs, a.zone, a.round);
    putInArena(gs, a);
    FightResult result = fight(gs, a);
    printResult(gs, result);
    return a.png.empty() ? 0 : renderPng(gs, a.png);
}

ToolRegistrar reg{{"boss",
                   "boss WORLD ZONE ROUND [--frames N] [--autoplay] [--safe] [--x X] [--character N] [--seed N] "
                   "[--trace] [--png OUT.png]   run a boss fight headless and print how it ended",
                   &runBoss}};

}  // namespace
