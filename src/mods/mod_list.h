#pragma once
#include <filesystem>
#include <string>

#include "mods/mod_record.h"

// The installed mods: the "mods" folder of the app-data folder and the
// enabled list "mods_enabled.txt" beside it. `appData` ends in '/'.

std::filesystem::path modsFolder(const std::string& appData);
std::filesystem::path enabledModsFile(const std::string& appData);

// Every mod in the mods folder (created when missing), sorted by path, with
// the enabled list applied.
ModList scanMods(const std::string& appData);
// Reads one mods-folder entry (a text file or a folder) as the scan does.
// False when it is not a mod.
bool readModEntry(const std::filesystem::path& entry, ModRecord& mod);

// Rewrites the enabled list: every enabled mod's name on a line, in order.
bool saveEnabledMods(const ModList& mods, const std::string& appData);
int countEnabledMods(const ModList& mods);
