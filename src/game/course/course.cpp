/*
 * Builders for course objects, and queries over a ground line whose x values must rise, as the
 * binary search in groundHeightAt needs.
 */
#include "game/course/course.h"

#include <algorithm>

sf::FloatRect makePlatform(float x, float y, float width, float height) {
    return {x, y, width, height};
}

MovingCloud makeMovingCloud(sf::Vector2f base, sf::Vector2f amplitude, float period, float width) {
    MovingCloud c;
    c.base = base;
    c.amplitude = amplitude;
    c.period = period;
    c.width = width;
    // The cloud starts at its base and has no movement yet.
    c.position = base;
    c.lastMove = {0.f, 0.f};
    return c;
}

float courseLength(const Course& course) {
    return course.groundLine.empty() ? 0.f : course.groundLine.back().x;
}

float groundHeightAt(const std::vector<sf::Vector2f>& line, float x) {
    if (line.empty()) return kPitFloor;
    if (x < line.front().x) return line.front().y;
    if (x >= line.back().x) return line.back().y;
    // Finds the first point whose x is not less than x. For example, between (2010, 515) and
    // (2060, 360), x = 2035 gives t = 0.5 and a height of 437.5.
    auto it = std::lower_bound(line.begin(), line.end(), x,
                               [](const sf::Vector2f& p, float v) { return p.x < v; });
    // This case arises only when x equals the first point's x.
    if (it == line.begin()) return it->y;
    const sf::Vector2f& b = *it;
    const sf::Vector2f& a = *(it - 1);
    // Two points at the same x would divide by zero, so the later point's height is used.
    if (b.x == a.x) return b.y;
    float t = (x - a.x) / (b.x - a.x);
    return a.y + (b.y - a.y) * t;
}

float groundSlopeAt(const std::vector<sf::Vector2f>& line, float x) {
    // The slope is the height change across two pixels centred on x. It is positive where y grows
    // with x.
    return (groundHeightAt(line, x + 1.f) - groundHeightAt(line, x - 1.f)) / 2.f;
}
