#pragma once
#include <filesystem>
#include <string>

#include "mods/mod_record.h"

// Mod text files are read up to this size; the rest is ignored.
constexpr std::size_t kModTextLimit = 1 << 20;

// A path's extension in lower case (".TXT" -> ".txt"): mod files and
// packs are told apart by it whatever its case.
std::string lowerExtension(const std::filesystem::path& path);

// Reads the keys of a mod text into `mod` (keys it lacks keep their values).
// True when it is a mod: a name, gravity, speed, jump, size or color key, or
// a "code:" line whose following lines become the mod's script.
bool parseModText(const std::string& text, ModRecord& mod);
// The same from a file; an unreadable or missing file is not a mod.
bool parseModFile(const std::filesystem::path& file, ModRecord& mod);

// The mod file of a folder: its "mod.txt", else the first other text file
// (not "course.txt") that is a mod, else at depth 0 the same search in the
// folder's only sub-folder. Empty when there is none.
std::filesystem::path findModFile(const std::filesystem::path& folder, int depth = 0);
