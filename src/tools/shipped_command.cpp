// zelktool shipped: where the game finds the files that ship with it (the
// wing pictures and the modding guide), beside the program or in the
// installed data folder; exit 1 when one is missing.
#include <filesystem>
#include <iostream>

#include "game/draw/wings.h"
#include "platform/platform.h"
#include "tools/commands.h"

namespace {

int runShipped(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::cerr << "usage: zelktool shipped\n";
        return 2;
    }
    std::vector<std::string> files(wingPicturePaths().begin(), wingPicturePaths().end());
    files.push_back("docs/mods.html");
    int missing = 0;
    for (const std::string& relative : files) {
        std::string found = shippedFilePath(relative);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(found, ec)) {
            std::cout << relative << ": missing\n";
            ++missing;
        } else {
            std::cout << relative << ": " << std::filesystem::absolute(found, ec).string() << "\n";
        }
    }
    return missing ? 1 : 0;
}

ToolRegistrar reg{{"shipped", "shipped                       where the wing pictures and the modding guide are found",
                   &runShipped}};

}  // namespace
