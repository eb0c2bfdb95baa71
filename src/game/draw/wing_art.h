#pragma once
#include <SFML/Graphics/Image.hpp>

// Paints one of the four wing pictures (0 down, 1 mid, 2 neutral, 3 up) in
// software. The pictures shipped in wings/ are made with this.
sf::Image paintWingFrame(int frame);
