// The course's ground body and edge strip, and the water of water rounds.
#include <algorithm>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/draw/draw_round.h"
#include "game/draw/draw_round_util.h"
#include "game/cast/zones.h"

using namespace rounddraw;

namespace {

// The y that the ground body's quads reach down to, far below any visible ground; the water reuses
// it as the height of its bottom fill.
constexpr float kGroundBottom = 1000.f;

// Index range [first, last] of the ground points that reach into [left, right].
std::pair<size_t, size_t> visiblePoints(const std::vector<sf::Vector2f>& line, XRange r) {
    // lower_bound with this comparator finds the first point whose x is at or past a value, so the
    // ground line must be sorted by ascending x.
    auto byX = [](const sf::Vector2f& p, float v) { return p.x < v; };
    size_t first = size_t(std::lower_bound(line.begin(), line.end(), r.left, byX) - line.begin());
    size_t last = size_t(std::lower_bound(line.begin(), line.end(), r.right, byX) - line.begin());
    // Stepping back one point keeps the segment that crosses the left edge. Example: points at x
    // 0, 100, 200 and left 150 give lower_bound index 2, so first becomes 1 and the segment
    // 100–200 is drawn.
    if (first > 0) --first;
    // When right lies past every point, lower_bound returns size(), so last is clamped to the
    // final index. An empty line would wrap size() - 1, which is why drawRoundGround returns first
    // on an empty line.
    last = std::min(last, line.size() - 1);
    return {first, last};
}

// The body from the ground line down to y 1000, groundTop to groundBottom,
// and the strip along the line (2 px above it, 10 px below; 5 in machines).
void drawBodyAndEdge(sf::RenderTarget& t, const std::vector<sf::Vector2f>& line, const Zone& z, XRange r) {
    sf::VertexArray body(sf::Triangles), edge(sf::Triangles);
    // How far the edge strip reaches below the ground line.
    float below = z.style == StyleMachine ? 5.f : 10.f;
    auto [first, last] = visiblePoints(line, r);
    // Flat ground beyond both ends of the line.
    std::vector<sf::Vector2f> pts;
    // Extends flat ground to the left edge at the first point's height. If that point already lies
    // left of r.left, min keeps its x and the extra quad has zero width.
    if (first == 0) pts.push_back({std::min(r.left, line.front().x), line.front().y});
    for (size_t i = first; i <= last; ++i) pts.push_back(line[i]);
    // The same flat extension on the right, at the last point's height.
    if (last == line.size() - 1) pts.push_back({std::max(r.right, line.back().x), line.back().y});
    // Each pair of neighbouring points gives one body quad, shaded top to bottom from groundTop to
    // groundBottom, and one edge quad following the same slope.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        sf::Vector2f a = pts[i], b = pts[i + 1];
        addQuad(body, a, b, {b.x, kGroundBottom}, {a.x, kGroundBottom}, z.groundTop, z.groundTop,
                z.groundBottom, z.groundBottom);
        addQuad(edge, {a.x, a.y - 2.f}, {b.x, b.y - 2.f}, {b.x, b.y + below}, {a.x, a.y + below}, z.edgeTop,
                z.edgeTop, z.edgeBottom, z.edgeBottom);
    }
    t.draw(body);
    // The edge is drawn after the body so that it covers the body's upper rim.
    t.draw(edge);
}

// Machine zones: panel seams and rivets; hot zones: glowing cracks.
void drawGroundDetail(sf::RenderTarget& t, const std::vector<sf::Vector2f>& line, const Zone& z, XRange r,
                      float time) {
    // Only machine and hot zones get detail; every other style draws nothing here.
    if (z.style != StyleMachine && z.style != StyleHot) return;
    sf::VertexArray va(sf::Triangles);
    float step = z.style == StyleMachine ? 80.f : 110.f;
    // Starting at a multiple of step keeps the columns fixed in course space as the camera moves.
    // Example: left 170 and step 80 give floor(2.125) * 80 = 160.
    for (float x = std::floor(r.left / step) * step; x < r.right; x += step) {
        float g = groundHeightAt(line, x);
        // Columns whose ground is at y 600 or lower on screen are skipped.
        if (g >= 600.f) continue;
        // The column index seeds jitter and the pulse phase, so each column looks the same on
        // every frame.
        int k = int(x / step);
        if (z.style == StyleMachine) {
            sf::Color seam = mix(z.groundTop, sf::Color::Black, 0.35f);
            addRect(va, x, g + 10.f, 2.f, 600.f - g, seam);
            // The horizontal seam spans the whole panel to the left of this column.
            addRect(va, x - step, g + 34.f, step, 2.f, seam);
            sf::Color rivet = withAlpha(z.edgeBottom, 170);
            addRect(va, x + 8.f, g + 16.f, 3.f, 3.f, rivet);
            addRect(va, x + step - 12.f, g + 16.f, 3.f, 3.f, rivet);
        } else {
            // pulse runs from 0 to 1, and each column has its own phase, so the cracks glow out of
            // step with each other.
            float pulse = 0.5f + 0.5f * std::sin(time * 2.f + float(k));
            // The crack alpha runs from 70 to 160 with the pulse.
            sf::Color crack = withAlpha(z.edgeTop, int(70 + 90 * pulse));
            float cx = x + jitter(k) * 60.f, cy = g + 30.f + jitter(k + 9) * 40.f;
            addTriangle(va, {cx, cy}, {cx + 22.f, cy + 9.f}, {cx + 3.f, cy + 3.f}, crack);
            addTriangle(va, {cx + 22.f, cy + 9.f}, {cx + 40.f, cy + 4.f}, {cx + 24.f, cy + 12.f}, crack);
        }
    }
    t.draw(va);
}

// The water colour lies halfway between the zone's top sky colour and a fixed blue.
sf::Color waterColour(const Zone& z) { return mix(z.skyTop, sf::Color(10, 80, 170), 0.5f); }

}  // namespace

void drawRoundGround(sf::RenderTarget& target, const PlayScene& scene) {
    const auto& line = scene.world.round.course.groundLine;
    // With no ground points there is nothing to draw, and visiblePoints needs at least one point.
    if (line.empty()) return;
    const Zone& z = zoneAt(scene.world.round.world, scene.world.round.zone);
    XRange r = visibleX(target.getView(), 40.f);
    // The detail is drawn after the body and edge, so it lies on top of them.
    drawBodyAndEdge(target, line, z, r);
    drawGroundDetail(target, line, z, r, scene.world.player.playTime);
}

void drawRoundWater(sf::RenderTarget& target, const PlayScene& scene) {
    float level = scene.world.round.waterLevel;
    // A level at or above kNoWater means this round has no water.
    if (level >= kNoWater) return;
    const Zone& z = zoneAt(scene.world.round.world, scene.world.round.zone);
    XRange r = visibleX(target.getView(), 20.f);
    sf::Color c = waterColour(z);
    sf::VertexArray va(sf::Triangles);
    // The surface is faint (alpha 80). The depths are darkened by 30% and more opaque (alpha 150).
    sf::Color top = withAlpha(c, 80), deep = withAlpha(mix(c, sf::Color::Black, 0.3f), 150);
    // A 450 px gradient band from the surface colour down to the deep colour.
    addQuad(va, {r.left, level}, {r.right, level}, {r.right, level + 450.f}, {r.left, level + 450.f}, top, top,
            deep, deep);
    // Below the band, a solid fill in the deep colour.
    addRect(va, r.left, level + 450.f, r.right - r.left, kGroundBottom, deep);
    // The wavy surface.
    float t = scene.world.player.playTime;
    sf::Color foam = withAlpha(mix(c, sf::Color::White, 0.7f), 190);
    float step = 16.f;
    // The 16 px grid is aligned to multiples of step, so the waves stay put as the camera scrolls.
    for (float x = std::floor(r.left / step) * step; x < r.right; x += step) {
        // Both ends come from the same sine of x, so neighbouring quads meet at the same height.
        // The amplitude is 2.5 px and the wave drifts with time.
        float y0 = level + 2.5f * std::sin(x * 0.04f + t * 2.2f);
        float y1 = level + 2.5f * std::sin((x + step) * 0.04f + t * 2.2f);
        // Each piece is a 4 px foam band centred on the wave line.
        addQuad(va, {x, y0 - 2.f}, {x + step, y1 - 2.f}, {x + step, y1 + 2.f}, {x, y0 + 2.f}, foam, foam, foam,
                foam);
    }
    target.draw(va);
}
