/*
 * Builds rectangular menu buttons with a label centred on the shape, tests whether a point falls
 * on them, and draws the shape first and the label over it. Centring works from the label's local
 * bounds and the shape's position and size, so it is rerun whenever either changes. The pointer
 * overload also accepts a null font and then gives a bare shape with an unstyled, uncentred label.
 */
#include "app/button.h"

#include "app/text_util.h"

namespace {
void centreLabel(Button& b) {
    sf::FloatRect bounds = b.label.getLocalBounds();
    // Using bounds.left and bounds.top as well as the size puts the origin at the glyphs' visible
    // centre, not the text box's corner.
    b.label.setOrigin(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    sf::Vector2f pos = b.shape.getPosition();
    sf::Vector2f size = b.shape.getSize();
    b.label.setPosition(pos.x + size.x / 2.f, pos.y + size.y / 2.f);
}
}  // namespace

Button makeButton(const sf::Font& font, const std::string& label, float x, float y, float width,
                  float height) {
    Button b;
    b.shape.setSize({width, height});
    b.shape.setPosition(x, y);
    b.shape.setFillColor(sf::Color(55, 55, 85));
    b.shape.setOutlineThickness(2.f);
    b.shape.setOutlineColor(sf::Color(140, 140, 200));
    b.label.setFont(font);
    b.label.setCharacterSize(24);
    b.label.setFillColor(sf::Color::White);
    b.label.setString(label);
    centreLabel(b);
    return b;
}

Button makeButton(const sf::Font* font, const std::string& label, float x, float y, float width,
                  float height) {
    if (font) return makeButton(*font, label, x, y, width, height);
    // Without a font the shape keeps SFML's default colours, and the label is neither styled nor
    // centred.
    Button b;
    b.shape.setSize({width, height});
    b.shape.setPosition(x, y);
    b.label.setString(label);
    return b;
}

void setButtonLabel(Button& button, const std::string& label) {
    // An unchanged label returns early, so calling this every frame skips refitting and
    // recentring.
    if (button.label.getString() == label) return;
    button.label.setString(label);
    // A label made from outside text (a lobby's host name) stays inside its button.
    if (button.label.getFont()) fitTextToWidth(button.label, button.shape.getSize().x - 12.f);
    centreLabel(button);
}

bool buttonHit(const Button& button, sf::Vector2f p) {
    sf::Vector2f pos = button.shape.getPosition();
    sf::Vector2f size = button.shape.getSize();
    // The hit area reaches 2 pixels past each edge, the width of the outline: a button at x 100,
    // width 200, takes x from 98 up to, but not including, 302.
    return p.x >= pos.x - 2.f && p.x < pos.x + size.x + 2.f && p.y >= pos.y - 2.f &&
           p.y < pos.y + size.y + 2.f;
}

namespace {

// An opaque button's rectangle is drawn without blending: the same picture,
// cheaper for a software renderer.
void drawShape(const Button& button, sf::RenderTarget& target) {
    // Blending is dropped only when the fill is fully opaque and the outline is absent or fully
    // opaque.
    bool opaque = button.shape.getFillColor().a == 255 &&
                  (button.shape.getOutlineThickness() == 0.f || button.shape.getOutlineColor().a == 255);
    target.draw(button.shape, opaque ? sf::RenderStates(sf::BlendNone) : sf::RenderStates::Default);
}

}  // namespace

void drawButton(const Button& button, sf::RenderTarget& target) {
    drawShape(button, target);
    // The label is drawn after the shape so it sits on top.
    target.draw(button.label);
}
