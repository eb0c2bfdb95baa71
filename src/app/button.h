#pragma once
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <string>

// The rectangle-with-label used by every screen.
struct Button {
    sf::RectangleShape shape;
    sf::Text label;
};

Button makeButton(const sf::Font& font, const std::string& label, float x, float y, float width,
                  float height);
// The same with the font when it loaded; without it (headless tests) the
// label is kept but not measured or centred.
Button makeButton(const sf::Font* font, const std::string& label, float x, float y, float width,
                  float height);
void setButtonLabel(Button& button, const std::string& label);
// True when p lies in the drawn bounds, 2-px outline included.
bool buttonHit(const Button& button, sf::Vector2f p);
void drawButton(const Button& button, sf::RenderTarget& target);
