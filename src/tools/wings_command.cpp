/*
 * Paints the four wing frames and saves each into OUTDIR, printing every path written; the first
 * failed save ends with exit code 1, a wrong argument count with 2.
 */
#include <iostream>

#include "game/draw/wing_art.h"
#include "game/draw/wings.h"
#include "tools/commands.h"

namespace {

int runWings(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: zelktool wings OUTDIR\n";
        return 2;
    }
    for (int i = 0; i < 4; ++i) {
        std::string name = wingPicturePaths()[size_t(i)];
        // If a name has no '/', find gives npos and npos + 1 wraps to 0, so the whole name is
        // kept.
        std::string path = args[0] + "/" + name.substr(name.find('/') + 1);
        if (!paintWingFrame(i).saveToFile(path)) {
            std::cerr << "zelktool: could not write " << path << "\n";
            return 1;
        }
        std::cout << path << "\n";
    }
    return 0;
}

ToolRegistrar reg{{"wings", "wings OUTDIR                  paint the four wing pictures into OUTDIR", &runWings}};

}  // namespace
