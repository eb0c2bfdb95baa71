#include "game/course/touchables.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

// Where feet are asked about: over the course, from above a spring's leap
// down to the pits (beyond it, the grids' edge cells hold everything).
sf::FloatRect feetArea(const Course& c) { return {0.f, -400.f, std::max(courseLength(c), 1.f), 1400.f}; }

}  // namespace

// Each box holds the feet positions (x, y of the feet) at which the play-
// through check can land on or bounce from the object.
Touchables::Touchables(const Course& c, float radius)
    : platforms(feetArea(c)), clouds(feetArea(c)), springs(feetArea(c)) {
    std::set<std::tuple<float, float, float, float>> rects;
    for (std::size_t i = 0; i < c.platforms.size(); ++i) {
        const sf::FloatRect& r = c.platforms[i];
        if (!rects.insert({r.left, r.top, r.width, r.height}).second) continue;
        platforms.add(int(i), {r.left - radius, r.top, r.width + 2.f * radius, 20.f});
    }
    std::set<std::tuple<float, float, float, float, float, float>> swings;
    for (std::size_t i = 0; i < c.movingClouds.size(); ++i) {
        const MovingCloud& m = c.movingClouds[i];
        if (!swings.insert({m.base.x, m.base.y, m.amplitude.x, m.amplitude.y, m.period, m.width}).second) continue;
        const float ax = std::fabs(m.amplitude.x) + m.width / 2.f + radius, ay = std::fabs(m.amplitude.y);
        clouds.add(int(i), {m.base.x - ax, m.base.y - ay - 4.f, 2.f * ax, 2.f * ay + 24.f});
    }
    std::set<std::tuple<float, float>> places;
    for (std::size_t i = 0; i < c.springs.size(); ++i) {
        const sf::Vector2f& s = c.springs[i];
        if (!places.insert({s.x, s.y}).second) continue;
        const float reach = 20.f + 0.5f * radius;
        springs.add(int(i), {s.x - reach, s.y - 18.f, 2.f * reach, 20.f});
    }
}
