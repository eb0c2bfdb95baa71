/*
 * Builds filled shapes as plain triangles appended to a caller's sf::Triangles vertex array, so
 * many shapes can go out in one draw call. Ellipses, discs, glows and stars are fans of triangles
 * round a centre, divided into a given number of segments, and rings are built from one quad per
 * segment. Lines and convex polygons are reduced to a quad or a fan. A fixed table of seven
 * colours maps a stone index to its colour.
 */
#include "game/draw/objects_draw_util.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace objdraw {

namespace {
constexpr float kTurn = 6.2831853f;
}

void addEllipse(sf::VertexArray& va, sf::Vector2f c, float rx, float ry, sf::Color col, int segments) {
    // The rim point at angle 0 comes back as the last point (k = segments), which closes the fan;
    // segments of 0 or less appends nothing.
    sf::Vector2f prev{c.x + rx, c.y};
    for (int k = 1; k <= segments; ++k) {
        float a = kTurn * float(k) / float(segments);
        sf::Vector2f next{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
        addTriangle(va, c, prev, next, col);
        prev = next;
    }
}

void addDisc(sf::VertexArray& va, sf::Vector2f c, float r, sf::Color col, int segments) {
    addEllipse(va, c, r, r, col, segments);
}

void addGlow(sf::VertexArray& va, sf::Vector2f c, float r, sf::Color inner, sf::Color outer, int segments) {
    sf::Vector2f prev{c.x + r, c.y};
    for (int k = 1; k <= segments; ++k) {
        float a = kTurn * float(k) / float(segments);
        sf::Vector2f next{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        // Only the centre vertex carries inner and the rim vertices carry outer, so the colour is
        // blended across each triangle into a radial fade.
        va.append({c, inner});
        va.append({prev, outer});
        va.append({next, outer});
        prev = next;
    }
}

void addRing(sf::VertexArray& va, sf::Vector2f c, float r0, float r1, sf::Color col, int segments) {
    for (int k = 0; k < segments; ++k) {
        float a0 = kTurn * float(k) / float(segments), a1 = kTurn * float(k + 1) / float(segments);
        sf::Vector2f u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
        // Each segment is a quad between radius r0 and radius r1 over one step of angle.
        addQuad(va, c + u0 * r0, c + u0 * r1, c + u1 * r1, c + u1 * r0, col, col, col, col);
    }
}

void addLine(sf::VertexArray& va, sf::Vector2f a, sf::Vector2f b, float width, sf::Color col) {
    sf::Vector2f d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A zero-length line has no direction, so nothing is appended, which also avoids dividing by
    // zero.
    if (len <= 0.f) return;
    // n is the unit normal of the line scaled to half the width, so the quad is width wide,
    // centred on the line.
    sf::Vector2f n{-d.y / len * width / 2.f, d.x / len * width / 2.f};
    addQuad(va, a + n, b + n, b - n, a - n, col, col, col, col);
}

void addStar(sf::VertexArray& va, sf::Vector2f c, float outer, float inner, int points, float angle,
             sf::Color col) {
    // At least two points; n counts corners, with even corners as outer tips and odd ones as inner
    // notches.
    int n = std::max(points, 2) * 2;
    auto corner = [&](int k) {
        // The quarter-turn offset puts corner 0, a tip, straight up when angle is 0, since y
        // points down.
        float a = angle + kTurn * float(k) / float(n) - kTurn / 4.f;
        float r = (k % 2 == 0) ? outer : inner;
        return sf::Vector2f{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    };
    // corner(n) lands on corner(0) up to rounding, which closes the star.
    for (int k = 0; k < n; ++k) addTriangle(va, c, corner(k), corner(k + 1), col);
}

void addConvex(sf::VertexArray& va, sf::Vector2f at, std::initializer_list<sf::Vector2f> points,
               sf::Color col) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    const sf::Vector2f* p = points.begin();
    // Fans out from the first point: four points give triangles (0,1,2) and (0,2,3), which covers
    // the shape only when it is convex.
    for (std::size_t k = 1; k + 1 < points.size(); ++k)
        addTriangle(va, at + p[0], at + p[k], at + p[k + 1], col);
}

sf::Color stoneColour(int i) {
    static const std::array<sf::Color, 7> colours = {
        sf::Color(255, 60, 60),  sf::Color(255, 150, 40), sf::Color(255, 230, 60), sf::Color(80, 230, 90),
        sf::Color(60, 230, 230), sf::Color(70, 110, 255), sf::Color(180, 80, 255)};
    // Out-of-range indices are clamped: -1 gives the first colour and 9 gives the last.
    return colours[std::size_t(std::clamp(i, 0, 6))];
}

}  // namespace objdraw
