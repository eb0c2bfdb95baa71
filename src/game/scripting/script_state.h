#pragma once
#include <SFML/Graphics/Color.hpp>
#include <memory>
#include <string>
#include <vector>

namespace zelk {
struct Script;
}

// How the player's body is coloured, as last chosen by a script's
// "color" step: the character's own colour, the rainbow cycle, or a fixed
// colour.
enum class ScriptColourMode : int { Normal = 0, Rainbow = 1, Custom = 2 };

// The game's side of the mod scripts (one field of the game state).
struct ScriptRunState {
    // The scripts of the enabled mods, in mod-list order. The mod loader
    // fills it whenever the enabled set changes; events run them in order.
    std::vector<std::shared_ptr<zelk::Script>> scripts;

    // What all scripts may still spend this frame (beginScriptFrame refills it).
    long frameWork = 1000000;
    std::size_t everyCursor = 0;  // the script a spent frame stopped in: its timers go first next

    // Damage and death asked for by "hurt" and "die", applied once per
    // frame of play after the "every" handlers.
    int queuedDamage = 0;
    bool deathRequested = false;

    ScriptColourMode colourMode = ScriptColourMode::Normal;
    sf::Color customColour{255, 255, 255};

    // When set, every text a "say" step shows is also kept here (the
    // headless script runner prints them).
    bool recordSays = false;
    std::vector<std::string> sayLog;
};
