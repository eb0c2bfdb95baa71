// zelktool temple [--visited] [--awake MASK] [--frames N] [--keys SCRIPT] [--png OUT.png]
// Walks the hidden temple headless at 60 frames a second with a key
// script: letters and Space are held for their line's frames, Enter and Esc
// are pressed as the line begins. Stops when the temple is left (doorway,
// Esc, or a divine stage entered) and prints
//   step S x X y Y warning W left L stage K
// (S 0-3 the opening sequence, 4 walking; L 1 when it was left; K the
// divine stage entered, 0 for none).
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "game/special/stage_entry.h"
#include "game/special/temple.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/key_script.h"
#include "tools/tool_world.h"

namespace {

constexpr const char* kUsage =
    "usage: zelktool temple [--visited] [--awake MASK] [--frames N] [--keys SCRIPT] [--png OUT.png]\n";

struct TempleArgs {
    bool visited = false;
    int awake = 0;
    int frames = 600;
    std::string keysPath, png;
};

bool parseArgs(const std::vector<std::string>& a, TempleArgs& t) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--visited") {
            t.visited = true;
            continue;
        }
        if (i + 1 >= a.size()) return false;
        const std::string& v = a[++i];
        bool ok = false;
        if (a[i - 1] == "--awake") ok = parseIntArg(v, 0, 127, t.awake);
        else if (a[i - 1] == "--frames") ok = parseIntArg(v, 0, kMaxFrames, t.frames);
        else if (a[i - 1] == "--keys") ok = !v.empty() && (t.keysPath = v, true);
        else if (a[i - 1] == "--png") ok = !v.empty() && (t.png = std::filesystem::absolute(v).string(), true);
        if (!ok) return false;
    }
    return true;
}

struct Outcome {
    bool left = false;
    int stage = 0;
};

Outcome run(World& world, const std::vector<KeyLine>& script, int frames) {
    Outcome out;
    size_t line = 0;
    int left = 0;
    std::vector<int> held;
    for (int i = 0; i < frames && !out.left; ++i) {
        while (line < script.size() && left <= 0) {
            held.clear();
            for (auto key : script[line].keys) {
                if (key == sf::Keyboard::Enter) confirmTempleWarning(world);
                else if (key == sf::Keyboard::Escape) templeEscape(world);
                else held.push_back(key);
            }
            left = script[line++].frames;
        }
        --left;
        world.input = toolInputOfKeys(held);
        if (world.events.empty()) templeFrame(world);
        for (const PlayEvent& e : world.events) {
            if (std::holds_alternative<ReturnToCourse>(e)) out.left = true;
            if (std::holds_alternative<EnterSpecialStage>(e)) {
                out.left = true;
                out.stage = world.special.divineIndex + 8;
            }
        }
        world.events.clear();
    }
    return out;
}

int runTemple(const std::vector<std::string>& args) {
    TempleArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage;
        return 2;
    }
    std::string text;
    if (!a.keysPath.empty() && !readFileLimited(a.keysPath, text, kMaxScriptBytes)) {
        std::cerr << "zelktool temple: cannot read " << a.keysPath << "\n";
        return 1;
    }
    auto script = parseKeyScript(text, "temple");
    if (!script) return 2;
    auto world = std::make_unique<World>();
    setUpToolWorld(*world, 0, 1);
    world->progress.stonesMask = 127;
    world->progress.divineMask = a.awake;
    world->progress.templeOpened = a.visited ? 1 : 0;
    enterTemple(*world);
    world->view = PlayView::Temple;
    Outcome out = run(*world, *script, a.frames);
    const TempleState& t = world->temple;
    std::cout << "step " << int(t.step) << " x " << formatNumber(t.runner.x) << " y " << formatNumber(t.runner.y)
              << " warning " << (t.warningOpen ? 1 : 0) << " left " << (out.left ? 1 : 0) << " stage " << out.stage
              << "\n";
    return a.png.empty() ? 0 : writeStagePng("temple", *world, a.png);
}

ToolRegistrar reg{{"temple", "temple [--visited] [--awake MASK] [--frames N] [--keys SCRIPT] [--png OUT.png]   "
                             "walk the hidden temple headless with scripted keys",
                   &runTemple}};

}  // namespace
