#pragma once
#include <SFML/Graphics/Color.hpp>
#include <filesystem>

#include "mods/mod_record.h"

// The enabled mods taken together: factors multiply (the size product is
// clamped once), switches add up, the last colour wins, the first music
// file decides. The picture is loaded by the shell (loadModPicture).
struct ModEffects {
    float gravity = 1200.f;
    float runSpeed = 280.f;
    float jumpVelocity = -500.f;  // negative is up
    float radius = 25.f;
    // The products of the factors, as the play core takes them.
    float gravityFactor = 1.f, speedFactor = 1.f, jumpFactor = 1.f, sizeFactor = 1.f;
    bool rainbow = false, onehit = false, infiniteair = false, nobadniks = false,
         doublegems = false;
    bool hasColor = false;
    sf::Color color{255, 255, 255};
    std::filesystem::path musicPath;  // empty: no mod music
};

ModEffects combineMods(const ModList& mods);
