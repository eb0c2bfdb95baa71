// The other players of a lobby round: translucent circles of their own
// characters with a name tag, drawn in the course view.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <cmath>
#include <vector>

#include "game/cast/zones.h"
#include "game/draw/character_eyes.h"
#include "game/draw/character_shape.h"
#include "game/draw/glyph_batch.h"
#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"

namespace {

constexpr sf::Uint8 kGhostAlpha = 185;

// The bodies of every ghost in two batches: the fills, then the outlines
// (made like a shape's outline: each corner pushed out along the mean of
// its two edge normals).
struct Bodies {
    sf::VertexArray fills{sf::Triangles};
    sf::VertexArray outlines{sf::Triangles};
};

sf::Vector2f edgeNormal(sf::Vector2f a, sf::Vector2f b, sf::Vector2f centre) {
    sf::Vector2f n(a.y - b.y, b.x - a.x);
    float length = std::sqrt(n.x * n.x + n.y * n.y);
    if (length > 0.f) n /= length;
    sf::Vector2f out = a - centre;
    return n.x * out.x + n.y * out.y < 0.f ? -n : n;
}

void addBody(Bodies& bodies, const GhostLook& g, std::size_t count, sf::Color fill, sf::Color outline) {
    std::vector<sf::Vector2f> p(count);
    for (std::size_t i = 0; i < count; ++i) {
        float angle = float(i) * 2.f * 3.14159265f / float(count) - 3.14159265f / 2.f;
        p[i] = g.position + sf::Vector2f(std::cos(angle), std::sin(angle)) * g.radius;
    }
    std::vector<sf::Vector2f> outer(count);
    for (std::size_t i = 0; i < count; ++i) {
        sf::Vector2f n1 = edgeNormal(p[(i + count - 1) % count], p[i], g.position);
        sf::Vector2f n2 = edgeNormal(p[i], p[(i + 1) % count], g.position);
        float factor = 1.f + (n1.x * n2.x + n1.y * n2.y);
        outer[i] = p[i] + (n1 + n2) / factor * 2.f;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t j = (i + 1) % count;
        bodies.fills.append({g.position, fill});
        bodies.fills.append({p[i], fill});
        bodies.fills.append({p[j], fill});
        for (sf::Vector2f v : {p[i], outer[i], p[j], p[j], outer[i], outer[j]}) bodies.outlines.append({v, outline});
    }
}

// One name centred over its ghost, 14-point, white with a 2-px black outline.
void addNameTag(GlyphBatch& tags, const GhostLook& g) {
    float width = glyphLineWidth(tags, g.name);
    sf::Vector2f pen(std::round(g.position.x - width / 2.f), std::round(g.position.y - g.radius - 8.f));
    addGlyphLine(tags, g.name, pen, sf::Color(255, 255, 255, 230), sf::Color(0, 0, 0, 200));
}

// Each ghost blinks on its own clock, taken from its name.
float blinkSeedOf(const std::string& name) {
    unsigned h = 0;
    for (unsigned char c : name) h = h * 31u + c;
    return float(h % 1000u) / 100.f;
}

}  // namespace

void drawGhosts(const PlayScene& scene, sf::RenderTarget& target) {
    Bodies bodies;
    for (const GhostLook& g : scene.ghosts) {
        sf::Color fill = g.fill;
        fill.a = kGhostAlpha;
        addBody(bodies, g, std::size_t(characterPoints(g.table, g.index)), fill, sf::Color(255, 255, 255, 120));
    }
    target.draw(bodies.fills);
    target.draw(bodies.outlines);
    for (const GhostLook& g : scene.ghosts)
        if (characterName(g.table, g.index) == "Zarnok") drawZarnokDecoration(target, g.position, g.radius, g.angle);
    sf::VertexArray eyes(sf::Triangles);
    for (const GhostLook& g : scene.ghosts) {
        EyesPose pose;
        pose.centre = g.position;
        pose.radius = g.radius;
        pose.heading = g.heading;
        pose.time = scene.world.player.playTime;
        pose.points = characterPoints(g.table, g.index);
        pose.blinkSeed = blinkSeedOf(g.name);
        pose.alpha = 230;
        addCharacterEyes(eyes, pose);
    }
    target.draw(eyes);
    if (!scene.font) return;
    GlyphBatch tags{*scene.font, 14, 2.f};  // the name tags, however many, in two draws
    for (const GhostLook& g : scene.ghosts) addNameTag(tags, g);
    drawGlyphBatch(tags, target);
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
