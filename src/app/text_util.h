#pragma once
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <string>

// Breaks text into lines no wider than maxWidth pixels at the given size.
std::string wrapText(const sf::Font& font, const std::string& text, unsigned size, float maxWidth);

// A text whose origin is the centre of its own bounds.
sf::Text centredText(const sf::Font& font, const std::string& text, unsigned size, sf::Vector2f at,
                     sf::Color colour);

// Breaks text into lines of at most `columns` characters at blanks (a word
// longer than that gets a line of its own); line feeds in the text stay.
std::string wrapAtCharacters(const std::string& text, std::size_t columns);

// Cuts a text that is wider than maxWidth pixels to the longest start that
// fits with "..." after it (text from elsewhere must not run off its line
// or out of its button).
void fitTextToWidth(sf::Text& text, float maxWidth);
