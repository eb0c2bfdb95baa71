// The other players of a lobby round: translucent circles of their own
// characters with a name tag, drawn in the course view.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include "game/cast/zones.h"
#include "game/draw/character_shape.h"
#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"

namespace {

constexpr sf::Uint8 kGhostAlpha = 185;

void drawNameTag(sf::RenderTarget& target, const sf::Font& font, const GhostLook& g) {
    sf::Text name(g.name, font, 14);
    name.setFillColor(sf::Color(255, 255, 255, 230));
    name.setOutlineThickness(2.f);
    name.setOutlineColor(sf::Color(0, 0, 0, 200));
    sf::FloatRect bounds = name.getLocalBounds();
    name.setOrigin(bounds.left + bounds.width / 2.f, bounds.top + bounds.height);
    name.setPosition(g.position.x, g.position.y - g.radius - 8.f);
    target.draw(name);
}

}  // namespace

void drawGhosts(const PlayScene& scene, sf::RenderTarget& target) {
    for (const GhostLook& g : scene.ghosts) {
        sf::CircleShape body(g.radius, std::size_t(characterPoints(g.table, g.index)));
        body.setOrigin(g.radius, g.radius);
        body.setPosition(g.position);
        sf::Color fill = g.fill;
        fill.a = kGhostAlpha;
        body.setFillColor(fill);
        body.setOutlineThickness(2.f);
        body.setOutlineColor(sf::Color(255, 255, 255, 120));
        target.draw(body);
        if (characterName(g.table, g.index) == "Zarnok") drawZarnokDecoration(target, g.position, g.radius, g.angle);
        if (scene.font) drawNameTag(target, *scene.font, g);
    }
}

void drawLobbyLine(const PlayScene& scene, sf::RenderTarget& target) {
    if (scene.lobbyLine.empty() || !scene.font) return;
    sf::Text line(scene.lobbyLine, *scene.font, 18);
    line.setFillColor(sf::Color(255, 230, 140));
    line.setOutlineThickness(2.f);
    line.setOutlineColor(sf::Color::Black);
    sf::FloatRect bounds = line.getLocalBounds();
    line.setOrigin(bounds.left + bounds.width / 2.f, 0.f);
    line.setPosition(400.f, 4.f);
    target.draw(line);
}
