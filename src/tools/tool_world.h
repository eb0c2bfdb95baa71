#pragma once
#include <SFML/Graphics/View.hpp>
#include <string>

#include "game/core/play_input.h"
#include "game/core/world.h"

// The headless tools play the play core on its own: nothing they run can
// write a player file, so they need no app-data folder.

// A world on the play screen with every built-in course, the given world's
// character and the base physics, at 60 frames a second.
void setUpToolWorld(World& world, int worldIndex, int character);

// Puts the player on the ground at x (or at height 300 over a pit).
void standPlayerAt(World& world, float x);

// The play actions of a set of held keys, as the game's keyboard gives them.
PlayInput toolInputOfKeys(const std::vector<int>& keys);

// The camera the game would show for the world.
sf::View toolCamera(const World& world);

// Draws the play screen of the world into an 800 x 600 PNG, with the font
// and the wing pictures beside the program. 0 when it was written.
int writeWorldPng(const std::string& command, const World& world, const std::string& path,
                  bool placing = false);

// Draws the special stage (or the temple, when the world shows it) into an
// 800 x 600 PNG. 0 when it was written.
int writeStagePng(const std::string& command, const World& world, const std::string& path);
