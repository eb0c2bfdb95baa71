// zelktool objects WORLD ZONE ROUND --png OUT.png [--x X] [--time T] [--showcase] [--debug ITEM]
//                 [--character N] [--stones MASK]
// Renders one picture of a built-in round with its objects: the camera on
// the player at x X (default: the start), the play clock at T seconds (to
// catch hazards, jets and lifts at a chosen moment). --showcase puts one of
// every placed object, both badniks, shots, a bomb, a burst and a sparkle
// in front of the player; --debug ITEM shows the debug placing screen with
// item ITEM (0-19) selected; --character and --stones (the Secret Stones
// held, 0-127) decide which portals are open.
#include <filesystem>
#include <iostream>
#include <memory>

#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/png_output.h"
#include "tools/tool_world.h"

namespace {

constexpr const char* kUsage =
    "usage: zelktool objects WORLD ZONE ROUND --png OUT.png [--x X] [--time T] [--showcase] [--debug ITEM]\n"
    "                       [--character N] [--stones MASK]\n"
    "  WORLD 0-1, ZONE 0-4, ROUND 1-3, ITEM 0-19, MASK 0-127\n";

struct ObjectsArgs {
    int world = 0, zone = 0, round = 1;
    float x = -1.f, time = 0.f;
    bool showcase = false;
    int debugItem = -1;
    int character = 0, stones = 0;
    std::string png;
};

bool parseArgs(const std::vector<std::string>& a, ObjectsArgs& o) {
    if (!parseRoundArgs(a, o.world, o.zone, o.round)) return false;
    for (size_t i = 3; i < a.size(); ++i) {
        const std::string& key = a[i];
        if (key == "--showcase") {
            o.showcase = true;
            continue;
        }
        if (i + 1 >= a.size()) return false;
        const std::string& val = a[++i];
        bool ok = key == "--png"         ? (o.png = val, !val.empty())
                  : key == "--x"         ? parseFloatArg(val, o.x)
                  : key == "--time"      ? parseFloatArg(val, o.time) && o.time >= 0.f && o.time < 1e6f
                  : key == "--debug"     ? parseIntArg(val, 0, kDebugItemCount - 1, o.debugItem)
                  : key == "--character" ? parseIntArg(val, 0, characterCount(o.world) - 1, o.character)
                  : key == "--stones"    ? parseIntArg(val, 0, kAllStones, o.stones)
                                         : false;
        if (!ok) return false;
    }
    return !o.png.empty();
}

// One of every placed kind in two rows ahead of the player, a Crawler and
// a Buzzer, shots, a falling bomb, a burst and a sparkle.
void addShowcase(World& world, sf::Vector2f p) {
    for (int kind = 1; kind < kDebugItemCount; ++kind) {
        if (kind == kPlacedBomb) continue;
        int slot = kind < 12 ? kind - 1 : kind - 12;
        float y = kind < 12 ? p.y - 230.f : p.y - 150.f;
        float x = p.x - 330.f + 68.f * float(slot);
        world.objects.placed.push_back({kind, {x, kind == kPlacedSpikes ? p.y + 25.f : y}});
    }
    world.objects.badniks.clear();
    addBadnik(world, BadnikKind::Crawler, {p.x + 150.f, groundHeightAt(world.round.course.groundLine, p.x + 150.f) - 14.f}, 0.f);
    addBadnik(world, BadnikKind::Buzzer, {p.x + 260.f, p.y - 60.f}, 3.f);
    world.objects.shots.push_back({{p.x + 230.f, p.y - 20.f}, {-120.f, 160.f}});
    world.objects.shots.push_back({{p.x + 200.f, p.y + 10.f}, {-150.f, 130.f}});
    world.objects.bombs.push_back({{p.x - 120.f, p.y - 60.f}, 0.f});
    addBurst(world, {p.x + 330.f, p.y - 40.f}, 26.f);
    addSparkle(world, {p.x - 220.f, p.y - 20.f});
}

int runObjects(const std::vector<std::string>& args) {
    ObjectsArgs o;
    if (!parseArgs(args, o)) {
        std::cerr << kUsage;
        return 2;
    }
    o.png = std::filesystem::absolute(o.png).string();
    if (!displayAvailable("objects")) return 1;
    auto owner = std::make_unique<World>();
    World& world = *owner;
    setUpToolWorld(world, o.world, o.character);
    world.progress.stonesMask = o.stones;
    startRound(world, o.zone, o.round);
    standPlayerAt(world, o.x >= 0.f ? o.x : world.round.startPosition.x);
    if (o.showcase) addShowcase(world, world.player.body.position);
    // A few frames so everything has moved into place, ending at the chosen time.
    world.round.invulnerableTime = 1000.f;
    world.player.playTime = o.time - 10.f / 60.f;
    for (int i = 0; i < 10; ++i) {
        updateBadniks(world);
        updateBuzzerShots(world);
        updateParticles(world, world.dt);
        world.player.playTime += world.dt;
    }
    world.player.playTime = o.time;
    world.round.invulnerableTime = 0.f;
    world.round.messageTime = 0.f;
    world.events.clear();
    bool placing = o.debugItem >= 0;
    if (placing) world.objects.debugSelection = o.debugItem;
    return writeWorldPng("objects", world, o.png, placing);
}

ToolRegistrar reg{{"objects",
                   "objects WORLD ZONE ROUND --png OUT.png [--x X] [--time T] [--showcase] [--debug ITEM] "
                   "[--character N] [--stones MASK]   picture of a round's objects",
                   &runObjects}};

}  // namespace
