#pragma once
#include <SFML/Graphics/Color.hpp>

// Text that can be read: contrast between colours as the web's
// accessibility guidelines measure it (relative luminance, 1:1 ... 21:1),
// and colours nudged until they stand out enough from what is behind them.

// The contrast ratio of two opaque colours (alpha is ignored).
float contrastRatio(sf::Color a, sf::Color b);
// `top` laid over an opaque `below` with top's alpha: what the eye sees.
sf::Color over(sf::Color top, sf::Color below);
// `colour` mixed towards white (or, where white cannot get there, towards
// black) just far enough to stand `ratio`:1 against `background`. Its own
// alpha is kept.
sf::Color readableOn(sf::Color colour, sf::Color background, float ratio = 4.5f);
