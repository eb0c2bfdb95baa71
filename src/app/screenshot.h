#pragma once
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <ctime>
#include <string>

struct GameState;

// F12: the window's picture as a PNG in the app-data folder's "screenshots/".

// A file name for a picture taken at the given local time that no file in
// the folder has yet ("zelkland_20240131_154502.png", then "_2", "_3" ...).
std::string screenshotFileName(const std::string& folder, const std::tm& when);

// Saves the picture and tells the player through the status message.
// Returns the path written, empty when saving failed.
std::string saveScreenshot(GameState& gs, const sf::Image& picture);

// Copies what the window shows now (call after drawing, before display).
void takeScreenshot(GameState& gs, const sf::RenderWindow& window);
