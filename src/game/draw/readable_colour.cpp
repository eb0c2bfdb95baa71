/*
 * Measures contrast as a ratio of relative luminances and pulls colours towards white or black
 * until they reach a wanted ratio. readableOn tries white first, then black, each in 21 even
 * mixing steps through towards, and returns the first mix that passes contrastRatio; over blends
 * with the same linear mixing.
 */
#include "game/draw/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

float channel(sf::Uint8 c) {
    float v = float(c) / 255.f;
    // The sRGB curve back to linear light: values up to 0.04045 are scaled straight down, brighter
    // ones raised to the 2.4 power.
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float luminance(sf::Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }

sf::Color towards(sf::Color from, sf::Color to, float k) {
    auto m = [k](sf::Uint8 a, sf::Uint8 b) { return sf::Uint8(std::lround(float(a) + (float(b) - float(a)) * k)); };
    return {m(from.r, to.r), m(from.g, to.g), m(from.b, to.b), from.a};
}

}  // namespace

float contrastRatio(sf::Color a, sf::Color b) {
    float la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the ratio finite for black: white has luminance 1, black 0, so white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

sf::Color over(sf::Color top, sf::Color below) {
    sf::Color seen = towards(below, top, float(top.a) / 255.f);
    seen.a = 255;
    return seen;
}

sf::Color readableOn(sf::Color colour, sf::Color background, float ratio) {
    for (sf::Color end : {sf::Color::White, sf::Color::Black}) {
        if (contrastRatio(end, background) < ratio) continue;  // this way cannot get there
        for (int step = 0; step <= 20; ++step) {
            sf::Color c = towards(colour, end, float(step) / 20.f);
            if (contrastRatio(c, background) >= ratio) return c;
        }
    }
    return contrastRatio(sf::Color::White, background) >= contrastRatio(sf::Color::Black, background)
               ? sf::Color(255, 255, 255, colour.a)
               : sf::Color(0, 0, 0, colour.a);
}
