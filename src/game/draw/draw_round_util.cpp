/*
 * Colour blending, builders that append triangles to an sf::Triangles vertex array, a fixed
 * per-index fraction and helpers for the view's extent, shared by the drawing files. The builders
 * only append, so a caller can gather many shapes into one array and draw it with a single call.
 */
#include "game/core/screen_size.h"
#include "game/draw/draw_round_util.h"

#include <algorithm>
#include <cstdint>

namespace rounddraw {

sf::Color mix(sf::Color a, sf::Color b, float t) {
    // A t outside [0, 1] is clamped, so the result never overshoots either colour; the +0.5 rounds
    // to nearest instead of truncating, e.g. channels 0 and 255 at t = 0.5 give 127.5 + 0.5 = 128.
    t = std::clamp(t, 0.f, 1.f);
    auto lerp = [t](sf::Uint8 x, sf::Uint8 y) { return sf::Uint8(float(x) + (float(y) - float(x)) * t + 0.5f); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

sf::Color withAlpha(sf::Color c, int alpha) {
    // Out-of-range alpha is clamped rather than wrapped: 300 gives 255 and -20 gives 0.
    c.a = sf::Uint8(std::clamp(alpha, 0, 255));
    return c;
}

void addQuad(sf::VertexArray& va, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Vector2f d,
             sf::Color ca, sf::Color cb, sf::Color cc, sf::Color cd) {
    // The quad is split along the a-c diagonal into a-b-c and a-c-d, so the corners must go round
    // the edge in order or the two triangles overlap.
    va.append({a, ca});
    va.append({b, cb});
    va.append({c, cc});
    va.append({a, ca});
    va.append({c, cc});
    va.append({d, cd});
}

void addRect(sf::VertexArray& va, float left, float top, float width, float height, sf::Color c) {
    addQuad(va, {left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}, c, c,
            c, c);
}

void addTriangle(sf::VertexArray& va, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Color col) {
    va.append({a, col});
    va.append({b, col});
    va.append({c, col});
}

float jitter(int i) {
    // Mixes i by a multiply, xor-shift, multiply and xor-shift; the low 16 bits over 65536 give at
    // most 65535/65536, never 1.
    std::uint32_t h = std::uint32_t(i) * 2654435761u + 0x9E3779B9u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xFFFFu) / 65536.f;
}

XRange visibleX(const sf::View& view, float margin) {
    // The width is in the view's own units, so a zoomed-out view widens the range; the margin
    // extends both sides so shapes straddling an edge are kept.
    float half = view.getSize().x / 2.f;
    return {view.getCenter().x - half - margin, view.getCenter().x + half + margin};
}

sf::View screenView(const sf::View& like) {
    // Always spans kScreenWidth by kScreenHeight from the origin, whatever the camera; only the
    // viewport is copied from `like`.
    sf::View v(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
    v.setViewport(like.getViewport());
    return v;
}

}  // namespace rounddraw
