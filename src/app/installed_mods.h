#pragma once
#include <SFML/Graphics/Texture.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mods/mod_record.h"

struct GameState;

// The mods the game has found and what the enabled ones do to play.
struct InstalledMods {
    ModList list;
    std::unique_ptr<sf::Texture> picture;  // the first enabled picture that loads
};

// Loads a mod's "player.png" (within the limits of loadModPictureImage),
// smoothed. Null when it fails to load.
std::unique_ptr<sf::Texture> loadModPicture(const std::filesystem::path& path);

// Scans the mods folder again and applies the enabled mods.
void rescanMods(GameState& gs);
// Puts the enabled mods into play: physics, rules, look, picture, scripts,
// music. Run after every scan and every change of the enabled set.
void applyMods(GameState& gs);
int enabledModCount(const GameState& gs);

// Installs dropped or announced files, switches the new mods on and says
// how it went on the status line ("Mod installed and turned on!" with the
// names, or "That isn't a mod file").
void installPendingFiles(GameState& gs, const std::vector<std::string>& files);
