/*
 * Maps a time to a fully saturated hue on the six-sector colour wheel.
 */
#include "game/core/rainbow.h"

#include <cmath>

sf::Color rainbowColour(float t) {
    float h = std::fmod(t * 0.6f, 1.f) * 6.f;
    // fmod keeps the sign of t, so negative times wrap into 0..6 here.
    if (h < 0.f) h += 6.f;
    float x = 1.f - std::fabs(std::fmod(h, 2.f) - 1.f);
    float r = 0, g = 0, b = 0;
    int sector = int(h);
    if (sector == 0) r = 1, g = x;
    else if (sector == 1) r = x, g = 1;
    else if (sector == 2) g = 1, b = x;
    else if (sector == 3) g = x, b = 1;
    else if (sector == 4) r = x, b = 1;
    else r = 1, b = x;
    return sf::Color(sf::Uint8(r * 255), sf::Uint8(g * 255), sf::Uint8(b * 255));
}
