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

// Name tags of every ghost in two batches sharing the font's texture: the
// black outlines, then the white letters (two draws however many ghosts).
struct NameTags {
    sf::VertexArray outline{sf::Triangles};
    sf::VertexArray letters{sf::Triangles};
};

// One glyph as a text draws it: a pixel of padding round its picture, and
// an outline glyph moved back by its thickness.
void addGlyph(sf::VertexArray& va, const sf::Glyph& g, sf::Vector2f pen, sf::Color colour, float outline) {
    constexpr float pad = 1.f;
    float left = pen.x + g.bounds.left - pad - outline, top = pen.y + g.bounds.top - pad - outline;
    float right = pen.x + g.bounds.left + g.bounds.width + pad - outline;
    float bottom = pen.y + g.bounds.top + g.bounds.height + pad - outline;
    float tx = float(g.textureRect.left) - pad, ty = float(g.textureRect.top) - pad;
    float tr = float(g.textureRect.left + g.textureRect.width) + pad;
    float tb = float(g.textureRect.top + g.textureRect.height) + pad;
    sf::Vertex quad[6] = {{{left, top}, colour, {tx, ty}},     {{right, top}, colour, {tr, ty}},
                          {{left, bottom}, colour, {tx, tb}},  {{left, bottom}, colour, {tx, tb}},
                          {{right, top}, colour, {tr, ty}},    {{right, bottom}, colour, {tr, tb}}};
    for (const sf::Vertex& v : quad) va.append(v);
}

// One name centred over its ghost, 14-point, white with a 2-px black outline.
void addNameTag(NameTags& tags, const sf::Font& font, const GhostLook& g) {
    constexpr unsigned kSize = 14;
    float width = 0.f;
    sf::Uint32 previous = 0;
    for (unsigned char c : g.name) {
        width += font.getKerning(previous, c, kSize) + font.getGlyph(c, kSize, false).advance;
        previous = c;
    }
    sf::Vector2f pen(std::round(g.position.x - width / 2.f), std::round(g.position.y - g.radius - 8.f));
    previous = 0;
    for (unsigned char c : g.name) {
        pen.x += font.getKerning(previous, c, kSize);
        addGlyph(tags.outline, font.getGlyph(c, kSize, false, 2.f), pen, sf::Color(0, 0, 0, 200), 2.f);
        const sf::Glyph& glyph = font.getGlyph(c, kSize, false);
        addGlyph(tags.letters, glyph, pen, sf::Color(255, 255, 255, 230), 0.f);
        pen.x += glyph.advance;
        previous = c;
    }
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
    NameTags tags;
    for (const GhostLook& g : scene.ghosts) {
        sf::Color fill = g.fill;
        fill.a = kGhostAlpha;
        addBody(bodies, g, std::size_t(characterPoints(g.table, g.index)), fill, sf::Color(255, 255, 255, 120));
        if (scene.font) addNameTag(tags, *scene.font, g);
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
    if (!scene.font || tags.letters.getVertexCount() == 0) return;
    sf::RenderStates states(&scene.font->getTexture(14));
    target.draw(tags.outline, states);
    target.draw(tags.letters, states);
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
