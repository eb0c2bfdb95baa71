// Other players of a lobby round who are off the screen: an arrow at the
// screen's edge, pointing their way, in their colour, with their name, so
// a racer ahead or behind is never lost.
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>
#include <cmath>

#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"

namespace {

constexpr float kEdgeMargin = 26.f;  // from the screen's edge to the arrow's tip
constexpr float kArrowLength = 18.f, kArrowHalfWidth = 10.f;

// Where the line from the screen's middle toward `p` leaves the screen,
// kEdgeMargin inside it.
sf::Vector2f pointOnEdge(sf::Vector2f p) {
    sf::Vector2f middle(400.f, 300.f);
    sf::Vector2f d = p - middle;
    float sx = std::fabs(d.x) > 0.f ? (400.f - kEdgeMargin) / std::fabs(d.x) : 1e9f;
    float sy = std::fabs(d.y) > 0.f ? (300.f - kEdgeMargin) / std::fabs(d.y) : 1e9f;
    return middle + d * std::min(sx, sy);
}

void drawArrow(sf::RenderTarget& target, sf::Vector2f tip, sf::Vector2f direction, sf::Color fill) {
    sf::Vector2f back = tip - direction * kArrowLength;
    sf::Vector2f side(-direction.y * kArrowHalfWidth, direction.x * kArrowHalfWidth);
    sf::ConvexShape arrow(3);
    arrow.setPoint(0, tip);
    arrow.setPoint(1, back + side);
    arrow.setPoint(2, back - side);
    arrow.setFillColor(fill);
    arrow.setOutlineThickness(2.f);
    arrow.setOutlineColor(sf::Color(255, 255, 255, 200));
    target.draw(arrow);
}

void drawName(sf::RenderTarget& target, const sf::Font& font, const std::string& name, sf::Vector2f tip,
              sf::Vector2f direction) {
    sf::Text text(name, font, 14);
    text.setFillColor(sf::Color(255, 255, 255, 230));
    text.setOutlineThickness(2.f);
    text.setOutlineColor(sf::Color(0, 0, 0, 200));
    sf::FloatRect b = text.getLocalBounds();
    // Behind the arrow, on the screen's side of it, clear of it, kept inside the screen.
    float halfAlong = std::fabs(direction.x) * b.width / 2.f + std::fabs(direction.y) * b.height / 2.f;
    sf::Vector2f centre = tip - direction * (kArrowLength + 6.f + halfAlong);
    float x = std::clamp(centre.x - b.width / 2.f - b.left, 4.f, 796.f - b.width);
    float y = std::clamp(centre.y - b.height / 2.f - b.top, 4.f, 596.f - b.height - b.top);
    text.setPosition(std::round(x), std::round(y));
    target.draw(text);
}

}  // namespace

void drawGhostMarkers(const PlayScene& scene, sf::RenderTarget& target) {
    sf::Vector2f topLeft = scene.view.getCenter() - scene.view.getSize() / 2.f;
    sf::Vector2f scale(800.f / scene.view.getSize().x, 600.f / scene.view.getSize().y);
    for (const GhostLook& g : scene.ghosts) {
        sf::Vector2f p((g.position.x - topLeft.x) * scale.x, (g.position.y - topLeft.y) * scale.y);
        if (p.x > -g.radius && p.x < 800.f + g.radius && p.y > -g.radius && p.y < 600.f + g.radius) continue;
        sf::Vector2f tip = pointOnEdge(p);
        sf::Vector2f d = p - sf::Vector2f(400.f, 300.f);
        sf::Vector2f direction = d / std::hypot(d.x, d.y);
        sf::Color fill = g.fill;
        fill.a = 220;
        drawArrow(target, tip, direction, fill);
        if (scene.font) drawName(target, *scene.font, g.name, tip, direction);
    }
}
