#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "mods/mod_record.h"

// Mod text files are read up to this size; the rest is ignored.
constexpr std::size_t kModTextLimit = 1 << 20;

// A path's extension in lower case (".TXT" -> ".txt"): mod files and
// packs are told apart by it whatever its case.
std::string lowerExtension(const std::filesystem::path& path);

// The text without control characters (bytes 0-31 and 127). Mod names are
// made with it: a name is a line of the enabled list, and a line end in one
// would split it.
std::string withoutControlBytes(const std::string& text);

// The regular files and sub-folders of a folder, listed once. The mod
// folder's own file names ("mod.txt", "player.png", ...) are matched
// without regard to case, so packs made on other systems ("Player.PNG",
// "MOD.TXT") keep their extras.
struct FolderListing {
    explicit FolderListing(const std::filesystem::path& folder);
    // The file of that (lower-case) name in any case: the exact name
    // first, else the first by path. Empty when there is none.
    std::filesystem::path file(const std::string& name) const;
    std::vector<std::filesystem::path> files, folders;  // sorted by path
};

// Reads the keys of a mod text into `mod` (keys it lacks keep their values).
// True when it is a mod: a name, gravity, speed, jump, size or color key, or
// a "code:" line whose following lines become the mod's script.
bool parseModText(const std::string& text, ModRecord& mod);
// The same from a file; an unreadable or missing file is not a mod.
bool parseModFile(const std::filesystem::path& file, ModRecord& mod);

// The mod file of a folder: its "mod.txt", else the first other text file
// (not "course.txt") that is a mod, names in any case, else at depth 0 the same search in the
// folder's only sub-folder. Empty when there is none.
std::filesystem::path findModFile(const std::filesystem::path& folder, int depth = 0);
