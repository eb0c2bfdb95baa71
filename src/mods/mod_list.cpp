/*
 * Scans the app-data mods folder for mod entries (sub-folders and ".txt" files) and reads each one
 * into a ModRecord. It also ties each record to the saved enabled list. scanMods gathers and sorts
 * the entries, readModEntry parses each one, with readFolderMod for folders, and readEnabledNames
 * then marks which records are enabled. saveEnabledMods writes the list back. The link between a
 * record and the list is only its name, the entry's stem with control bytes removed, so a renamed
 * file or folder comes back switched off.
 */
#include "mods/mod_list.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "mods/mod_file.h"
#include "mods/mod_install.h"
#include "platform/platform.h"
#include "script/parser.h"
#include "script/script.h"

namespace fs = std::filesystem;

namespace {

// An empty string counts as blank too, because all_of is true on an empty range. The cast to
// unsigned char keeps isspace away from negative char values, which it does not accept.
bool isBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Extras are looked up beside the mod file that findModFile returns, not necessarily in `folder`
// itself. An unreadable or blank script leaves `script` null and `scriptError` empty. A null
// compile result also leaves the error empty.
bool readFolderMod(const fs::path& folder, ModRecord& mod) {
    fs::path file = findModFile(folder, 0);
    if (file.empty() || !parseModFile(file, mod)) return false;
    const FolderListing content(file.parent_path());
    mod.picturePath = content.file("player.png");
    mod.musicPath = content.file("music.ogg");
    mod.coursePath = content.file("course.txt");
    if (fs::path scriptFile = content.file("script.zelk"); !scriptFile.empty()) {
        std::string source;
        if (readFileLimited(scriptFile.string(), source, kModTextLimit) && !isBlank(source)) {
            mod.script = zelk::compileScript(source);
            mod.scriptError = mod.script ? mod.script->error : std::string();
        }
    }
    // The default is applied after parsing, so a description from the mod file always wins.
    if (mod.description.empty()) mod.description = "A mod pack";
    return true;
}

// Each line is one name. A missing or unreadable file gives an empty set, so every mod ends up
// off. A blank line adds an empty name.
std::set<std::string> readEnabledNames(const std::string& appData) {
    std::set<std::string> names;
    std::string text;
    if (!readFileLimited(enabledModsFile(appData).string(), text, kModTextLimit)) return names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Strips the '\r' that CRLF line endings leave, so "Moon\r" still matches the mod "Moon".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        names.insert(line);
    }
    return names;
}

}  // namespace

fs::path modsFolder(const std::string& appData) { return fs::path(appData) / "mods"; }
fs::path enabledModsFile(const std::string& appData) { return fs::path(appData) / "mods_enabled.txt"; }

bool readModEntry(const fs::path& entry, ModRecord& mod) {
    // Resets the record first, so no field from an earlier call survives a failed or partial
    // parse.
    mod = ModRecord{};
    mod.path = entry;
    mod.name = withoutControlBytes(entry.stem().string());
    std::error_code ec;
    // The error_code overloads return false on a failing stat instead of throwing. A folder is
    // tried before a file.
    if (fs::is_directory(entry, ec)) return readFolderMod(entry, mod);
    if (!fs::is_regular_file(entry, ec) || !parseModFile(entry, mod)) return false;
    // A single-file mod such as "Moon.txt" gets "From Moon.txt" only when its own description is
    // empty.
    if (mod.description.empty()) mod.description = "From " + entry.filename().string();
    return true;
}

ModList scanMods(const std::string& appData) {
    fs::path folder = modsFolder(appData);
    std::error_code ec;
    // Makes the folder on a fresh install. A failure here surfaces only as an empty scan, because
    // the iterator's error stops the loop below.
    fs::create_directories(folder, ec);
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->path().filename().string().rfind(kUnpackFolderPrefix, 0) == 0) continue;  // unpacking
        if (it->is_directory(typeError) || lowerExtension(it->path()) == ".txt") entries.push_back(it->path());
    }
    // Sorting by path gives a fixed order, since directory iteration order is not defined.
    std::sort(entries.begin(), entries.end());
    ModList mods;
    for (const fs::path& entry : entries) {
        ModRecord mod;
        if (readModEntry(entry, mod)) mods.push_back(std::move(mod));
    }
    std::set<std::string> enabled = readEnabledNames(appData);
    // Mods that share a name share one enabled state.
    for (ModRecord& mod : mods) mod.enabled = enabled.count(mod.name) > 0;
    return mods;
}

bool saveEnabledMods(const ModList& mods, const std::string& appData) {
    std::string text;
    for (const ModRecord& mod : mods)
        if (mod.enabled) text += mod.name + "\n";
    return writeFileAtomic(enabledModsFile(appData).string(), text);
}

int countEnabledMods(const ModList& mods) {
    return int(std::count_if(mods.begin(), mods.end(), [](const ModRecord& m) { return m.enabled; }));
}
