/*
 * Loads a script source whole, capped at one byte past the parser's limit.
 */
#include "script/script_file.h"

#include <fstream>

#include "script/script.h"

bool readScriptFile(const std::filesystem::path& path, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::size_t limit = zelk::kMaxSourceBytes + 1;
    out.resize(limit);
    in.read(out.data(), static_cast<std::streamsize>(limit));
    out.resize(static_cast<std::size_t>(in.gcount()));
    // Reaching end of file early is not bad, so short files succeed.
    return !in.bad();
}
