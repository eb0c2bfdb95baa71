#pragma once
#include <SFML/Graphics/Color.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelk {
struct Script;
}

// One mod found in the mods folder: a text file of "key: value" lines, alone
// or in a folder with a player picture, a music file, a course and a script.
struct ModRecord {
    std::string name;         // also the mod's identity in the enabled list
    std::string description;
    float gravity = 1.f, speed = 1.f, jump = 1.f, size = 1.f;  // factors, clamped
    bool rainbow = false, onehit = false, infiniteair = false, nobadniks = false,
         doublegems = false;
    bool hasColor = false;
    sf::Color color{255, 255, 255};
    std::filesystem::path path;  // the folder, or the text file of a single-file mod
    std::filesystem::path picturePath, musicPath, coursePath;  // empty when absent
    std::shared_ptr<zelk::Script> script;  // null when the mod has none
    std::string scriptError;               // "line N: ...", empty when good
    bool enabled = false;
};

using ModList = std::vector<ModRecord>;
