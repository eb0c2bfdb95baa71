#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <functional>
#include <string>

// Pictures and windows need a display: displayAvailable says so on the
// standard error stream when there is none, before any picture is made
// (the graphics library aborts the program otherwise).
//
// Draws one 800 x 600 frame off-screen and writes it as a PNG. Needs a
// display for the graphics context: without one it says so and returns 1
// instead of letting the graphics library abort. `command` names the tool
// command in messages.
bool displayAvailable(const std::string& command);
int writeFramePng(const std::string& command, const std::string& path,
                  const std::function<void(sf::RenderTarget&)>& draw);
