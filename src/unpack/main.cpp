// zelkland-unpack: the game's unpacking worker. It unpacks the mod pack on
// its standard input into a folder and says on its standard output why when
// it refuses (exit code 1). The game starts it for every pack, held by the
// kernel to limits of its own, and kills it when it runs too long, so a
// hostile pack can cost the game neither its memory nor its frames.
//   zelkland-unpack TARGET MAX_BYTES MAX_ENTRIES MAX_PATH_LENGTH MAX_SECONDS < PACK
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "unpack/pack_limits.h"
#include "unpack/unpack.h"

namespace {

bool readWhole(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text, &end, 10);
    return text[0] >= '0' && text[0] <= '9' && *end == '\0' && errno == 0;
}

bool readLimits(char** args, PackLimits& limits) {
    std::uint64_t entries = 0, pathLength = 0;
    if (!readWhole(args[0], limits.maxBytes) || !readWhole(args[1], entries) || !readWhole(args[2], pathLength))
        return false;
    limits.maxEntries = std::size_t(entries);
    limits.maxPathLength = std::size_t(pathLength);
    char* end = nullptr;
    limits.maxSeconds = std::strtod(args[3], &end);
    return end != args[3] && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // Names inside packs are UTF-8; the library hands them over as they are.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    PackLimits limits;
    if (argc != 6 || !readLimits(argv + 2, limits)) {
        std::fputs("usage: zelkland-unpack TARGET MAX_BYTES MAX_ENTRIES MAX_PATH_LENGTH MAX_SECONDS < PACK\n",
                   stdout);
        return 2;
    }
    std::string why;
    if (unpackArchive(0, argv[1], limits, why)) return 0;
    std::printf("%s\n", why.c_str());
    return 1;
}
