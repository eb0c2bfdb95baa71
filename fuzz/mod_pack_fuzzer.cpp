// Any bytes as a mod pack and as a mod text file: unpacking (the worker's
// own code, run here in-process) refuses or unpacks inside its folder within
// the limits, the tar header check judges a stream the same whatever the
// pieces it comes in, and reading a mod text never crashes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "mods/mod_file.h"
#include "unpack/tar_check.h"
#include "unpack/unpack.h"

namespace fs = std::filesystem;

namespace {

PackLimits fuzzLimits() {
    PackLimits limits;
    limits.maxBytes = 1 << 20;
    limits.maxEntries = 200;
    limits.maxSeconds = 2.0;
    return limits;
}

// The verdict on the whole stream at once and on it in pieces of a size
// its first byte picks.
void checkTarInPieces(const std::string& bytes) {
    const PackLimits limits = fuzzLimits();
    TarCheck whole(limits), pieces(limits);
    bool wholeFine = whole.feed(bytes.data(), bytes.size());
    const std::size_t piece = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 97;
    bool piecesFine = true;
    for (std::size_t at = 0; at < bytes.size() && piecesFine; at += piece)
        piecesFine = pieces.feed(bytes.data() + at, std::min(piece, bytes.size() - at));
    if (wholeFine != piecesFine || whole.problem() != pieces.problem()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "zelk-pack-fuzz-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ModRecord mod;
    parseModText(bytes, mod);
    checkTarInPieces(bytes);

    fs::path pack = root / "pack.zip", target = root / "target";
    std::ofstream(pack, std::ios::binary) << bytes;
    fs::create_directory(target);
    std::string why;
    int fd = open(pack.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        unpackArchive(fd, target, fuzzLimits(), why);
        close(fd);
    }
    // Nothing may land beside the target folder.
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path() != pack && entry.path() != target) __builtin_trap();
    fs::remove_all(target);
    return 0;
}
