#pragma once
#include <SFML/Graphics/Texture.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mods/mod_install.h"
#include "mods/mod_record.h"

struct GameState;
class InstallJob;

// The mods the game has found and what the enabled ones do to play.
struct InstalledMods {
    InstalledMods();
    ~InstalledMods();  // stops an install still running
    ModList list;
    std::unique_ptr<sf::Texture> picture;  // the first enabled picture that loads
    std::unique_ptr<InstallJob> install;   // files being installed off the frame
    std::string installingTitle;           // "Installing NAME..." while it runs
    PackUnpacking unpacking;               // how packs are unpacked (tests give a worker of their own)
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

// Starts installing dropped or announced files off the frame; the status
// line says "Installing NAME..." until it ends. Only when none is running.
void startInstall(GameState& gs, const std::vector<std::string>& files);
bool installRunning(const GameState& gs);
// Once a frame: keeps "Installing NAME..." up while the install runs; once
// it has ended, switches the new mods on and says how it went on the status
// line ("Mod installed and turned on!" with the names, or "That isn't a mod
// file").
void pollInstall(GameState& gs);
// Stops an install (the game is closing): its worker is killed and what it
// unpacked removed.
void stopInstall(GameState& gs);
