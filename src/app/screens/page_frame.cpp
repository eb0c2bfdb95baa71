/*
 * Draws what the menu pages share: a heading centred at the top in one fill and outline, and a
 * backdrop made of the title scene under a translucent full-screen dim. An opaque card sits over
 * the dim, inset from the 800 by 600 menu area. Pages draw their content after
 * drawTitleSceneUnderPage, so it lands on the card.
 */
#include "app/screens/page_frame.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screens/title/title_scene.h"

namespace {

const sf::Color kHeadingFill(255, 230, 140), kHeadingOutline(30, 30, 70);
// The card is 800 - 2×14 = 772 wide and 600 - 2×4 = 592 tall, placed at (14, 4).
constexpr float kCardSide = 14.f, kCardTop = 4.f;  // the heading stands inside the card

}  // namespace

// Nothing is drawn until the font has loaded.
void drawScreenHeading(const GameState& gs, sf::RenderTarget& target, const std::string& title) {
    if (!gs.fontLoaded) return;
    target.draw(menus::outlinedText(gs, title, 36, {400.f, 32.f}, kHeadingFill, 3.f, kHeadingOutline));
}

void drawTitleSceneUnderPage(const GameState& gs, sf::RenderTarget& target) {
    drawTitleScene(gs, target);
    sf::RectangleShape dim({800.f, 600.f});
    dim.setFillColor(sf::Color(12, 12, 30, 150));
    target.draw(dim);
    sf::RectangleShape card({800.f - 2.f * kCardSide, 600.f - 2.f * kCardTop});
    card.setPosition(kCardSide, kCardTop);
    card.setFillColor(sf::Color(16, 16, 36));
    card.setOutlineThickness(2.f);
    card.setOutlineColor(sf::Color(80, 80, 130));
    target.draw(card);
}
