// Any bytes as a mod pack and as a mod text file: unpacking refuses or
// unpacks inside its folder within the limits, and reading never crashes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "mods/mod_file.h"
#include "mods/mod_install.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "zelk-pack-fuzz-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ModRecord mod;
    parseModText(bytes, mod);

    fs::path pack = root / "pack.zip", target = root / "target";
    std::ofstream(pack, std::ios::binary) << bytes;
    fs::create_directory(target);
    PackLimits limits;
    limits.maxBytes = 1 << 20;
    limits.maxEntries = 200;
    limits.maxSeconds = 2.0;
    std::string why;
    unpackPack(pack, target, limits, why);
    // Nothing may land beside the target folder.
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path() != pack && entry.path() != target) __builtin_trap();
    fs::remove_all(target);
    return 0;
}
