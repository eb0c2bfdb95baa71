#pragma once
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

// The one-card screen of round results, story lines and the ending: its
// lines centred one by one, the block round the middle of the screen, over
// a dark background; the background alone when there is no font.
void drawMessageCardText(sf::RenderTarget& target, const sf::Font* font, const std::string& text);
