// zelktool special LEVEL [--keys SCRIPT] [--frames N] [--png OUT.png]
// Runs a special stage headless at 60 frames a second: LEVEL 0-6 is the
// ordinary stage with that many Secret Stones held, 7-13 the divine stage
// of Divine Stone LEVEL - 6. Each key-script line presses its keys as it
// begins ("30 D": press D, then 30 frames). The run stops when the stage is
// won or lost and prints
//   phase P blue B stones S divine D time T
// (P 0 intro, 1 running, 2 won, 3 lost; S and D the stone masks after it).
#include <filesystem>
#include <iostream>
#include <memory>

#include "game/special/special_stage.h"
#include "game/special/stage_entry.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/key_script.h"
#include "tools/tool_world.h"

namespace {

constexpr const char* kUsage = "usage: zelktool special LEVEL [--keys SCRIPT] [--frames N] [--png OUT.png]\n"
                               "  LEVEL 0-6: Secret Stones held; 7-13: the divine stage of Divine Stone LEVEL-6\n";

struct SpecialArgs {
    int level = 0;
    int frames = 60 * 600;
    std::string keysPath, png;
};

bool parseArgs(const std::vector<std::string>& a, SpecialArgs& s) {
    if (a.empty() || !parseIntArg(a[0], 0, 13, s.level)) return false;
    for (size_t i = 1; i < a.size(); i += 2) {
        if (i + 1 >= a.size()) return false;
        bool ok = false;
        if (a[i] == "--frames") ok = parseIntArg(a[i + 1], 0, kMaxFrames, s.frames);
        else if (a[i] == "--keys") ok = !a[i + 1].empty() && (s.keysPath = a[i + 1], true);
        else if (a[i] == "--png") ok = !a[i + 1].empty() && (s.png = std::filesystem::absolute(a[i + 1]).string(), true);
        if (!ok) return false;
    }
    return true;
}

// The stones a player entering this level holds.
void holdStonesFor(World& world, int level) {
    Progress& p = world.progress;
    if (level < kFirstDivineLevel) {
        p.stonesMask = (1 << level) - 1;
        return;
    }
    p.stonesMask = 127;
    p.character = 1;
    p.divineMask = (1 << (level - kFirstDivineLevel)) - 1;
}

void press(SpecialStageState& s, sf::Keyboard::Key key) {
    using K = sf::Keyboard;
    if (key == K::A || key == K::Left) pressSpecialKey(s, SpecialKey::TurnLeft);
    if (key == K::D || key == K::Right) pressSpecialKey(s, SpecialKey::TurnRight);
    if (key == K::W || key == K::Space || key == K::Up) pressSpecialKey(s, SpecialKey::Jump);
}

void run(World& world, const std::vector<KeyLine>& script, int frames) {
    SpecialStageState& s = world.special;
    size_t line = 0;
    int left = 0;
    for (int i = 0; i < frames; ++i) {
        while (line < script.size() && left <= 0) {
            for (auto key : script[line].keys) press(s, key);
            left = script[line++].frames;
        }
        --left;
        specialStageFrame(world);
        world.events.clear();
        if (s.phase == SpecialPhase::Won || s.phase == SpecialPhase::Lost) return;
    }
}

int runSpecial(const std::vector<std::string>& args) {
    SpecialArgs a;
    if (!parseArgs(args, a)) {
        std::cerr << kUsage;
        return 2;
    }
    std::string text;
    if (!a.keysPath.empty() && !readFileLimited(a.keysPath, text, kMaxScriptBytes)) {
        std::cerr << "zelktool special: cannot read " << a.keysPath << "\n";
        return 1;
    }
    auto script = parseKeyScript(text, "special");
    if (!script) return 2;
    auto world = std::make_unique<World>();
    setUpToolWorld(*world, 0, 0);
    holdStonesFor(*world, a.level);
    startSpecialStage(world->special, a.level);
    world->view = PlayView::SpecialStage;
    run(*world, *script, a.frames);
    const SpecialStageState& s = world->special;
    std::cout << "phase " << int(s.phase) << " blue " << s.blueLeft << " stones " << world->progress.stonesMask
              << " divine " << world->progress.divineMask << " time " << formatNumber(s.clock) << "\n";
    return a.png.empty() ? 0 : writeStagePng("special", *world, a.png);
}

ToolRegistrar reg{{"special", "special LEVEL [--keys SCRIPT] [--frames N] [--png OUT.png]   "
                              "run a special stage headless with scripted key presses",
                   &runSpecial}};

}  // namespace
