// zelktool doomsday [--keys SCRIPT] [--frames N] [--from-fight] [--autoplay] [--png OUT.png]
// Flies the Doomsday Zone headless at 60 frames a second, holding the keys
// of a key script (Space dashes in the fight), or, with --autoplay, playing
// the rival fight with a simple scripted player. --from-fight starts at the
// fight. The run stops at the ending (or after N frames) and prints
//   phase P time T energy E hearts H rivalhits R
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "game/core/play_frame.h"
#include "game/doomsday/doomsday.h"
#include "game/doomsday/doomsday_autoplay.h"
#include "game/draw/message_card_draw.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/key_script.h"
#include "tools/png_output.h"
#include "tools/tool_world.h"

namespace {

constexpr const char* kUsage =
    "usage: zelktool doomsday [--keys SCRIPT] [--frames N] [--from-fight] [--autoplay] [--png OUT.png]\n";

struct DoomArgs {
    std::string keysPath, png;
    int frames = 60 * 120;
    bool fromFight = false, autoplay = false;
};

bool parseArgs(const std::vector<std::string>& a, DoomArgs& o) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--from-fight") o.fromFight = true;
        else if (a[i] == "--autoplay") o.autoplay = true;
        else if (i + 1 >= a.size()) return false;
        else if (a[i] == "--frames") {
            if (!parseIntArg(a[++i], 0, kMaxFrames, o.frames)) return false;
        } else if (a[i] == "--keys") o.keysPath = a[++i];
        else if (a[i] == "--png") o.png = std::filesystem::absolute(a[++i]).string();
        else return false;
    }
    return true;
}

// The card the frame's events show, if one.
const ShowRoundCard* cardShown(const World& world) {
    for (const PlayEvent& e : world.events)
        if (const auto* card = std::get_if<ShowRoundCard>(&e)) return card;
    return nullptr;
}

struct RunResult {
    float time = 0.f;
    std::optional<std::string> ending;  // the ending card's text, once shown
};

RunResult run(World& world, const std::vector<KeyLine>& script, const DoomArgs& a) {
    size_t line = 0;
    int left = script.empty() ? 0 : script[0].frames;
    RunResult result;
    for (long i = 0; i < a.frames; ++i) {
        while (line < script.size() && left <= 0)
            if (++line < script.size()) left = script[line].frames;
        std::vector<int> keys;
        if (line < script.size())
            for (auto k : script[line].keys) keys.push_back(k);
        --left;
        PlayInput input = a.autoplay ? doomsdayAutoplayInput(world.doomsday, i) : toolInputOfKeys(keys);
        tickWorld(world, world.dt, input);
        result.time += world.dt;
        if (const ShowRoundCard* card = cardShown(world)) result.ending = card->text;
        world.events.clear();
        if (result.ending) break;
    }
    return result;
}

int writePng(const World& world, const RunResult& result, const std::string& path) {
    if (!result.ending) return writeStagePng("doomsday", world, path);
    sf::Font font;
    bool haveFont = font.loadFromFile(fontPath());
    return writeFramePng("doomsday", path, [&](sf::RenderTarget& target) {
        drawMessageCardText(target, haveFont ? &font : nullptr, *result.ending);
    });
}

int runDoomsday(const std::vector<std::string>& args) {
    DoomArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage;
        return 2;
    }
    std::string text;
    if (!a.keysPath.empty() && !readFileLimited(a.keysPath, text, kMaxScriptBytes)) {
        std::cerr << "zelktool doomsday: cannot read " << a.keysPath << "\n";
        return 1;
    }
    auto script = parseKeyScript(text, "doomsday");
    if (!script) return 2;
    auto world = std::make_unique<World>();
    setUpToolWorld(*world, 0, 1);
    world->progress.stonesMask = world->progress.divineMask = 127;
    startDoomsdayZone(*world);
    if (a.fromFight) startDoomsdayFight(*world);
    world->view = PlayView::Doomsday;
    RunResult result = run(*world, *script, a);
    const DoomsdayState& d = world->doomsday;
    std::cout << "phase " << d.phase << " time " << formatNumber(result.time) << " energy " << formatNumber(d.energy)
              << " hearts " << d.fightHearts << " rivalhits " << d.rivalHits << "\n";
    return a.png.empty() ? 0 : writePng(*world, result, a.png);
}

ToolRegistrar reg{{"doomsday", "doomsday [--keys SCRIPT] [--frames N] [--from-fight] [--autoplay] [--png OUT.png]   "
                               "fly the Doomsday Zone headless",
                   &runDoomsday}};

}  // namespace
