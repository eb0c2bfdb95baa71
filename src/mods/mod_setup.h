#pragma once
#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "mods/mod_install.h"
#include "mods/mod_record.h"

// Installing files as the player drops them, and reading a mod's picture:
// what the game and zelktool share.

// What installing a batch of files put into the mods folder: the installed
// paths in the files' order, the files that were no mod, and how many of
// those were packs that could not be unpacked safely.
struct InstalledFiles {
    std::vector<std::filesystem::path> paths;
    int failures = 0;
    int refused = 0;
};
// Installs each file (a stop requested skips the rest).
InstalledFiles installFiles(const std::vector<std::string>& files, const std::filesystem::path& modsDir,
                            const PackUnpacking& how = {});

// What installing a batch of files did: the mods list after it, the names
// of the mods switched on (in list order) and the files that were no mod.
struct InstallReport {
    ModList mods;
    std::vector<std::string> names;
    int failures = 0;
    int refused = 0;  // of the failures, packs that could not be unpacked safely
};
// Scans again, switches the installed mods on and saves the enabled list.
InstallReport switchOnInstalled(const InstalledFiles& installed, const std::string& appData);
// Both: installs each file, scans again, switches the new mods on and
// saves the enabled list.
InstallReport installModFiles(const std::vector<std::string>& files, const std::string& appData);

// The status message for a report, and its sound; an empty title when
// nothing is to be said (a copied text file that is not a mod). Nothing
// installed: "That isn't a mod file", with "It could not be unpacked
// safely." when a pack was refused.
struct InstallMessage {
    std::string title, line, effect;
};
InstallMessage installMessage(const InstallReport& report);

// A player picture is refused above these: it is decoded whole.
constexpr unsigned kModPictureMaxSide = 1024;
constexpr std::size_t kModPictureMaxBytes = 4u << 20;
// Reads a mod's "player.png" when it is a PNG within the limits (checked
// from its header before decoding). False when it fails to load.
bool loadModPictureImage(const std::filesystem::path& path, sf::Image& image);
