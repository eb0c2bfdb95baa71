/*
 * Reads mod text files and finds them in folders. parseModText walks the text line by line and
 * passes each "key: value" pair to applyKey, which clamps numbers and reads colours. A "code:"
 * line hands the rest of the text to the script compiler. FolderListing lists a folder once for
 * case-blind name matching, and findModFile uses it.
 */
#include "mods/mod_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "script/parser.h"

namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The value's leading decimal number; 0 when it does not start with one.
// A value that is not finite (an overflow such as "1e999") also reads as 0.
float leadingNumber(const std::string& value) {
    const char* start = value.c_str();
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start || !std::isfinite(v)) return 0.f;
    return float(v);
}

// Reads one base-10 integer at the cursor, skipping leading whitespace, and moves the cursor past
// it. With no digits, both are left unchanged.
bool readWhole(long long& out, const char*& cursor) {
    char* end = nullptr;
    long long v = std::strtoll(cursor, &end, 10);
    if (end == cursor) return false;
    out = v;
    cursor = end;
    return true;
}

// Needs three whole numbers: "300 -5 128" gives (255, 0, 128). With fewer, the mod's colour is
// left as it was.
void readColor(const std::string& value, ModRecord& mod) {
    const char* cursor = value.c_str();
    long long rgb[3];
    for (long long& channel : rgb)
        if (!readWhole(channel, cursor)) return;
    auto byte = [](long long v) { return sf::Uint8(std::clamp(v, 0LL, 255LL)); };
    mod.hasColor = true;
    mod.color = sf::Color(byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), 255);
}

// Applies one key; true when the key makes the file a mod.
bool applyKey(const std::string& key, const std::string& value, ModRecord& mod) {
    // Every key reads the number, and keys that are not numeric ignore it. A switch is on for any
    // non-zero number, so "yes" reads 0 and leaves it off.
    float n = leadingNumber(value);
    if (key == "name") mod.name = withoutControlBytes(value);
    else if (key == "description") mod.description = value;
    else if (key == "gravity") mod.gravity = std::clamp(n, 0.2f, 3.f);
    else if (key == "speed") mod.speed = std::clamp(n, 0.3f, 3.f);
    else if (key == "jump") mod.jump = std::clamp(n, 0.3f, 3.f);
    else if (key == "size") mod.size = std::clamp(n, 0.4f, 1.6f);
    else if (key == "color") readColor(value, mod);
    else if (key == "rainbow") mod.rainbow = n != 0.f;
    else if (key == "onehit") mod.onehit = n != 0.f;
    else if (key == "infiniteair") mod.infiniteair = n != 0.f;
    else if (key == "nobadniks") mod.nobadniks = n != 0.f;
    else if (key == "doublegems") mod.doublegems = n != 0.f;
    return key == "name" || key == "gravity" || key == "speed" || key == "jump" || key == "size" ||
           key == "color";
}

void takeScript(const std::string& source, ModRecord& mod) {
    mod.script = zelk::compileScript(source);
    // A null script leaves the error text empty.
    mod.scriptError = mod.script ? mod.script->error : std::string();
}

}  // namespace

std::string lowerExtension(const fs::path& path) { return lowered(path.extension().string()); }

std::string withoutControlBytes(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 32 && c != 127) kept += c;
    return kept;
}

FolderListing::FolderListing(const fs::path& folder) {
    std::error_code ec;
    // Any error ends the listing quietly. An entry whose type cannot be read goes into neither
    // list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) folders.push_back(it->path());
        else if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
}

fs::path FolderListing::file(const std::string& name) const {
    fs::path found;
    for (const fs::path& p : files) {
        std::string leaf = p.filename().string();
        if (leaf == name) return p;
        // The exact name returns at once. Otherwise the first match ignoring case is kept, in
        // sorted order, so "MOD.TXT" comes before "Mod.txt".
        if (found.empty() && lowered(leaf) == name) found = p;
    }
    return found;
}

bool parseModText(const std::string& text, ModRecord& mod) {
    bool isMod = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        size_t next = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(pos, next - pos);
        pos = next;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line == "code:") {
            // Everything after the code line is the script. Keys below it are not read, and the
            // file counts as a mod even when the script fails to compile.
            takeScript(text.substr(pos), mod);
            return true;
        }
        if (line.empty() || line[0] == '#') continue;
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Keys are trimmed and lower-cased, so " Gravity : 2" sets gravity to 2, while values keep
        // their case.
        std::string key = lowered(trimmed(line.substr(0, colon)));
        if (applyKey(key, trimmed(line.substr(colon + 1)), mod)) isMod = true;
    }
    return isMod;
}

bool parseModFile(const fs::path& file, ModRecord& mod) {
    std::string text;
    if (!readFileLimited(file.string(), text, kModTextLimit)) return false;
    return parseModText(text, mod);
}

fs::path findModFile(const fs::path& folder, int depth) {
    std::error_code ec;
    fs::path named = folder / "mod.txt";
    if (fs::is_regular_file(named, ec)) return named;
    FolderListing listing(folder);
    if (fs::path anyCase = listing.file("mod.txt"); !anyCase.empty()) return anyCase;
    for (const fs::path& p : listing.files) {
        ModRecord probe;
        // course.txt is skipped so that a course file is not taken for a mod; each candidate is
        // parsed into a throwaway record.
        if (lowerExtension(p) == ".txt" && lowered(p.filename().string()) != "course.txt" && parseModFile(p, probe))
            return p;
    }
    // Goes one level down only when the folder holds exactly one sub-folder; at depth 1 the search
    // stops there.
    if (depth == 0 && listing.folders.size() == 1) return findModFile(listing.folders[0], 1);
    return {};
}
