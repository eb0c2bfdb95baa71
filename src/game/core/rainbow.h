#pragma once
#include <SFML/Graphics/Color.hpp>

// The cycling rainbow of the Divine Form and of rainbow mods, at a time in
// seconds (one turn of the hues every 1/0.6 s).
sf::Color rainbowColour(float t);
