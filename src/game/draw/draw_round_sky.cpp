// Behind the course, in screen space: the zone's sky gradient, its backdrop
// (canyon rocks, stars and moon, citadel towers) and the scenery of the water
// and hot zones. Far layers scroll slower than the camera.
#include <SFML/Graphics/CircleShape.hpp>
#include <algorithm>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/draw/draw_round.h"
#include "game/draw/draw_round_util.h"
#include "game/cast/zones.h"

using namespace rounddraw;

namespace {

// The size of the screen-space area the background fills; every layer is laid out against these
// numbers.
constexpr float kScreenW = 800.f;
constexpr float kScreenH = 600.f;

// What the background layers need to know about the camera.
struct Scroll {
    float x = 0.f;  // camera centre x in course space
    float dy = 0.f;  // how far the camera has risen above its lowest position
    float time = 0.f;
};

// The gradient covers the full 800 by 600 area, from skyTop to skyBottom.
void drawSky(sf::RenderTarget& t, const Zone& z) {
    sf::VertexArray va(sf::Triangles);
    addQuad(va, {0.f, 0.f}, {kScreenW, 0.f}, {kScreenW, kScreenH}, {0.f, kScreenH}, z.skyTop, z.skyTop,
            z.skyBottom, z.skyBottom);
    t.draw(va);
}

// Calls fn(index, screenX) for every element of a row repeating every
// `spacing` px of a layer that scrolls at `factor` of the camera.
template <class Fn>
void forEachInRow(const Scroll& s, float factor, float spacing, float width, Fn fn) {
    // How far this layer has scrolled, in layer pixels.
    float offset = s.x * factor;
    // The first and last indices reach width px beyond each side of the screen, so elements up to
    // that wide still show as they enter. Example: x 1000, factor 0.12, spacing 260 and width 400
    // give offset 120 and k from -2 to 5, the first element at screen x -640.
    int first = int(std::floor((offset - width) / spacing));
    int last = int(std::floor((offset + kScreenW + width) / spacing));
    // The element's screen x is k * spacing - offset, so element k stays at one place in its
    // layer.
    for (int k = first; k <= last; ++k) fn(k, float(k) * spacing - offset);
}

void drawStars(sf::RenderTarget& t, const Scroll& s, int count) {
    sf::VertexArray va(sf::Triangles);
    // Stars scroll at 2% of the camera.
    float drift = s.x * 0.02f;
    for (int i = 0; i < count; ++i) {
        // Each star's x wraps into [0, 900). The 50 px shift below then spreads the stars from -50
        // to 850, so they still cover the screen after wrapping.
        float x = std::fmod(jitter(i * 3) * 900.f - drift, 900.f);
        if (x < 0.f) x += 900.f;
        x -= 50.f;
        // The stars sink by 5% of how far the camera has risen.
        float y = jitter(i * 3 + 1) * 420.f + s.dy * 0.05f;
        float size = 1.f + jitter(i * 3 + 2) * 1.8f;
        // Each star twinkles at its own rate and phase, with brightness from 0.2 to 1.0.
        float twinkle = 0.6f + 0.4f * std::sin(s.time * (1.2f + jitter(i) * 2.f) + float(i));
        sf::Color c = withAlpha(sf::Color(255, 255, 240), int(255 * twinkle));
        addRect(va, x - size / 2.f, y - size / 2.f, size, size, c);
    }
    t.draw(va);
}

// The moon disc, a few soft craters, and the faint halo laid over it.
void drawMoon(sf::RenderTarget& t, const Zone& z) {
    sf::CircleShape moon(46.f, 30);
    moon.setOrigin(46.f, 46.f);
    // The moon is fixed on screen at (620, 110) and does not scroll.
    moon.setPosition(620.f, 110.f);
    moon.setFillColor(z.moonColour);
    t.draw(moon);
    // Each row holds {dx, dy, radius} of a crater, relative to the moon's centre.
    const float craters[3][3] = {{-14.f, -10.f, 9.f}, {12.f, 8.f, 12.f}, {-6.f, 22.f, 6.f}};
    for (const auto& c : craters) {
        sf::CircleShape crater(c[2], 20);
        crater.setOrigin(c[2], c[2]);
        crater.setPosition(620.f + c[0], 110.f + c[1]);
        crater.setFillColor(withAlpha(mix(z.moonColour, sf::Color::Black, 0.12f), 160));
        t.draw(crater);
    }
    // The halo is drawn last, so its faint fill tints the moon and craters too.
    sf::CircleShape halo(64.f, 40);
    halo.setOrigin(64.f, 64.f);
    halo.setPosition(620.f, 110.f);
    halo.setFillColor(withAlpha(z.moonColour, 40));
    t.draw(halo);
}

// Flat-topped mesas and buttes in two layers.
void drawCanyonRocks(sf::RenderTarget& t, const Zone& z, const Scroll& s) {
    sf::VertexArray va(sf::Triangles);
    for (int layer = 0; layer < 2; ++layer) {
        // The far row scrolls at 12% of the camera, the near row at 30%.
        float factor = layer == 0 ? 0.12f : 0.3f;
        // The baseline sinks as the camera rises, more for the nearer row.
        float horizon = (layer == 0 ? 430.f : 470.f) + s.dy * factor;
        // The far row is blended toward the lower sky, so it looks hazier.
        sf::Color body = layer == 0 ? mix(z.backdropColour, z.skyBottom, 0.45f) : z.backdropColour;
        sf::Color cap = mix(body, sf::Color(255, 220, 170), 0.18f);
        forEachInRow(s, factor, layer == 0 ? 260.f : 420.f, 400.f, [&](int k, float x) {
            // The layer * 1000 term gives the two rows different seeds for the same index.
            int seed = k * 7 + layer * 1000;
            if (layer == 1 && jitter(seed + 5) < 0.3f) return;  // gaps in the near row
            float w = (layer == 0 ? 180.f : 140.f) + jitter(seed) * 180.f;
            float h = (layer == 0 ? 70.f : 110.f) + jitter(seed + 1) * 100.f;
            float lean = 12.f + jitter(seed + 2) * 18.f;
            float top = horizon - h;
            // A trapezoid whose top is narrowed by lean on both sides, running down to the
            // screen's bottom.
            addQuad(va, {x + lean, top}, {x + w - lean, top}, {x + w, kScreenH}, {x, kScreenH}, body, body,
                    body, body);
            // A 7 px lighter cap along the flat top.
            addQuad(va, {x + lean, top}, {x + w - lean, top}, {x + w - lean - 1.f, top + 7.f},
                    {x + lean + 1.f, top + 7.f}, cap, cap, cap, cap);
            for (int band = 1; band <= 2; ++band) {
                // Two strata bands, at 30% and 60% of the height below the top.
                float by = top + h * 0.3f * float(band);
                // The inset follows the slanted sides, shrinking from lean at the top to 0 at the
                // screen's bottom. Example: top 300 and band y 450 give lean * 0.5.
                float inset = lean * (1.f - (by - top) / (kScreenH - top));
                sf::Color strata = mix(body, sf::Color::Black, 0.12f);
                addRect(va, x + inset, by, w - 2.f * inset, 4.f, strata);
            }
        });
    }
    t.draw(va);
}

// Dark towers with pointed roofs and a few lit windows.
void drawCitadelTowers(sf::RenderTarget& t, const Zone& z, const Scroll& s) {
    sf::VertexArray va(sf::Triangles);
    float factor = 0.15f;
    float ground = 520.f + s.dy * factor;
    // Towers are 170 px apart. Each is shifted right by up to jitter * 60, and the 120 px margin
    // covers those that stick out.
    forEachInRow(s, factor, 170.f, 120.f, [&](int k, float x) {
        float w = 40.f + jitter(k * 5) * 50.f;
        float h = 150.f + jitter(k * 5 + 1) * 190.f;
        float left = x + jitter(k * 5 + 2) * 60.f;
        float top = ground - h;
        // Each tower runs down to the screen's bottom.
        addRect(va, left, top, w, kScreenH - top, z.backdropColour);
        // The roof overhangs by 6 px on each side, and its peak is 40 + 0.4 * w above the tower's
        // top.
        addTriangle(va, {left - 6.f, top}, {left + w + 6.f, top}, {left + w / 2.f, top - 40.f - w * 0.4f},
                    z.backdropColour);
        // One window row per 34 px of tower height, with two columns per row.
        for (int row = 0; row < int(h / 34.f); ++row) {
            for (int col = 0; col < 2; ++col) {
                int seed = k * 131 + row * 7 + col;
                // Windows whose seed's jitter is above 0.45 stay dark.
                if (jitter(seed) > 0.45f) continue;
                float wx = left + w * (col == 0 ? 0.28f : 0.62f) - 2.f;
                float wy = top + 18.f + float(row) * 34.f;
                // Lit windows flicker between 50% and 100% alpha, each with its own phase.
                float glow = 0.75f + 0.25f * std::sin(s.time * 1.5f + float(seed));
                addRect(va, wx, wy, 5.f, 9.f, withAlpha(z.moonColour, int(255 * glow)));
            }
        }
    });
    t.draw(va);
}

// Water zones: sunken ruins (or ice spires in the cold world) and light rays.
void drawWaterScenery(sf::RenderTarget& t, const Zone& z, const Scroll& s, int world) {
    sf::VertexArray va(sf::Triangles);
    sf::Color far = mix(z.skyBottom, z.groundBottom, 0.35f);
    // The base sits at y 600 and sinks by 20% of how far the camera has risen.
    float base = 600.f + s.dy * 0.2f;
    forEachInRow(s, 0.2f, 260.f, 120.f, [&](int k, float x) {
        float h = 140.f + jitter(k * 3) * 160.f;
        float w = 34.f + jitter(k * 3 + 1) * 26.f;
        // World 0 draws ruined pillars with a capital, and sometimes a 90 px lintel to the right.
        // Any other world draws pairs of ice spires.
        if (world == 0) {
            addRect(va, x, base - h, w, h, far);
            addRect(va, x - 8.f, base - h - 12.f, w + 16.f, 12.f, far);
            if (jitter(k * 3 + 2) > 0.5f) addRect(va, x + w, base - h - 12.f, 90.f, 10.f, far);
        } else {
            addTriangle(va, {x - w, base}, {x + w, base}, {x + w * 0.3f, base - h - 60.f}, far);
            addTriangle(va, {x + w * 0.5f, base}, {x + w * 2.2f, base}, {x + w * 1.4f, base - h * 0.6f},
                        mix(far, sf::Color::White, 0.25f));
        }
    });
    // Five light rays 180 px apart scroll at 5% of the camera, wrap every 180 px and sway by up to
    // 30 px.
    for (int i = 0; i < 5; ++i) {
        float sway = 30.f * std::sin(s.time * 0.4f + float(i) * 1.3f);
        float x = float(i) * 180.f + 60.f - std::fmod(s.x * 0.05f, 180.f) + sway;
        sf::Color top = withAlpha(sf::Color::White, 38), bottom = withAlpha(sf::Color::White, 0);
        // Each ray slants to the right as it goes down, and fades from alpha 38 at the top to
        // nothing at the bottom.
        addQuad(va, {x, 0.f}, {x + 50.f, 0.f}, {x + 170.f, kScreenH}, {x + 90.f, kScreenH}, top, top, bottom,
                bottom);
    }
    t.draw(va);
}

void addEllipse(sf::VertexArray& va, sf::Vector2f c, float rx, float ry, sf::Color col) {
    // The same fan as a disc, with 18 triangles and separate x and y radii.
    const int n = 18;
    for (int k = 0; k < n; ++k) {
        float a0 = 6.2832f * float(k) / n, a1 = 6.2832f * float(k + 1) / n;
        addTriangle(va, c, {c.x + rx * std::cos(a0), c.y + ry * std::sin(a0)},
                    {c.x + rx * std::cos(a1), c.y + ry * std::sin(a1)}, col);
    }
}

// Far volcanoes with glowing craters and lava running down their flanks.
void addVolcanoes(sf::VertexArray& va, const Zone& z, const Scroll& s) {
    sf::Color rock = mix(z.skyTop, z.groundBottom, 0.5f);
    sf::Color lava = withAlpha(z.edgeTop, 150);
    float base = 560.f + s.dy * 0.18f;
    forEachInRow(s, 0.18f, 300.f, 300.f, [&](int k, float x) {
        float h = 170.f + jitter(k * 4) * 150.f;
        float w = 220.f + jitter(k * 4 + 1) * 140.f;
        // crater is the half-width of the volcano's flat top, where the glow and lava start.
        float mid = x + w / 2.f, crater = 16.f + jitter(k * 4 + 2) * 14.f, top = base - h;
        // The cone is a trapezoid from the crater's rim down to the screen's bottom, w wide at its
        // foot.
        addQuad(va, {mid - crater, top}, {mid + crater, top}, {x + w, kScreenH}, {x, kScreenH}, rock, rock, rock,
                rock);
        // The crater glows between 20% and 100% of alpha 200, each volcano with its own phase.
        float glow = 0.6f + 0.4f * std::sin(s.time * 2.f + float(k));
        addRect(va, mid - crater, top - 3.f, 2.f * crater, 5.f, withAlpha(z.edgeTop, int(200 * glow)));
        for (int i = 0; i < 2; ++i) {
            float side = i == 0 ? -1.f : 1.f;
            // Two lava streams, one down each side. Their lengths are h * (0.25 + 0.3 * jitter).
            float len = h * (0.25f + 0.3f * jitter(k * 4 + 3 + i));
            sf::Vector2f a(mid + side * crater * 0.6f, top + 1.f);
            // The stream's foot moves outward in proportion to its length, so it runs down the
            // flank.
            sf::Vector2f b(mid + side * (crater + len * (w / 2.f - crater) / h), top + len);
            addTriangle(va, {a.x - 3.f, a.y}, {a.x + 3.f, a.y}, b, lava);
        }
        for (int i = 0; i < 4; ++i) {
            // Four smoke puffs per volcano, each with an age that cycles from 0 to 1 every four
            // seconds. As it ages, a puff rises 90 px, grows and fades out.
            float age = std::fmod(s.time * 0.25f + float(i) * 0.25f + jitter(k), 1.f);
            addEllipse(va, {mid + 20.f * age * std::sin(float(k + i)), top - 10.f - 90.f * age},
                       10.f + 22.f * age, 8.f + 14.f * age,
                       withAlpha(mix(rock, z.skyBottom, 0.45f), int(120 * (1.f - age))));
        }
    });
}

// Far swamp: low mounds and bare, crooked trees.
void addSwamp(sf::VertexArray& va, const Zone& z, const Scroll& s) {
    sf::Color far = mix(z.skyBottom, z.groundBottom, 0.55f);
    sf::Color tree = mix(z.skyTop, z.groundBottom, 0.4f);
    float base = 540.f + s.dy * 0.2f;
    forEachInRow(s, 0.2f, 180.f, 200.f, [&](int k, float x) {
        // A mound, with a 400 px wide rectangle below it that fills down to the screen's bottom.
        addEllipse(va, {x, base}, 120.f + jitter(k * 6) * 80.f, 50.f + jitter(k * 6 + 1) * 60.f, far);
        addRect(va, x - 200.f, base, 400.f, kScreenH - base, far);
        // Only mounds whose jitter is at least 0.45 get a tree.
        if (jitter(k * 6 + 2) < 0.45f) return;
        float tx = x + 40.f, h = 90.f + jitter(k * 6 + 3) * 90.f;
        // The trunk tapers from 14 px at its foot to 4 px at the top.
        addQuad(va, {tx - 7.f, base}, {tx + 7.f, base}, {tx + 2.f, base - h}, {tx - 2.f, base - h}, tree, tree,
                tree, tree);
        // Three branches at 45%, 65% and 85% of the tree's height, alternating right and left.
        for (int b = 0; b < 3; ++b) {
            float by = base - h * (0.45f + 0.2f * float(b));
            float side = (b % 2 == 0) ? 1.f : -1.f;
            float len = 25.f + 20.f * jitter(k * 6 + 4 + b);
            addTriangle(va, {tx, by + 3.f}, {tx, by - 3.f}, {tx + side * len, by - len * 0.6f}, tree);
        }
    });
}

// Hot zones: volcanoes (or swamp in the other world) and rising embers
// (or spores) in the zone's edge colour.
void drawHotScenery(sf::RenderTarget& t, const Zone& z, const Scroll& s, int world) {
    sf::VertexArray va(sf::Triangles);
    if (world == 0)
        addVolcanoes(va, z, s);
    else
        addSwamp(va, z, s);
    for (int i = 0; i < 36; ++i) {
        float speed = 20.f + jitter(i * 2) * 40.f;
        // Each particle rises at its own speed, and y wraps over 640 px, so it climbs from the
        // screen's bottom to 40 px above the top before it starts again.
        float y = kScreenH - std::fmod(s.time * speed + jitter(i * 2 + 1) * kScreenH, kScreenH + 40.f);
        // x wraps every 860 px with 35% parallax, then sways by up to 8 px and is shifted 30 px
        // left.
        float x = std::fmod(jitter(i * 5) * 860.f - s.x * 0.35f, 860.f);
        if (x < 0.f) x += 860.f;
        x += 8.f * std::sin(s.time * 1.7f + float(i)) - 30.f;
        // Particles fade as they rise: alpha is 220 at the bottom and 60 at the top.
        float fade = std::clamp(y / kScreenH, 0.f, 1.f);
        sf::Color c = withAlpha(z.edgeTop, int(60 + 160 * fade));
        // World 0 draws square embers; any other world draws round spores at half that alpha.
        if (world == 0)
            addRect(va, x, y, 3.f, 3.f, c);
        else
            addEllipse(va, {x, y}, 3.f, 3.f, withAlpha(c, c.a / 2));
    }
    t.draw(va);
}

}  // namespace

void drawRoundBackground(sf::RenderTarget& target, const PlayScene& scene) {
    const Zone& z = zoneAt(scene.world.round.world, scene.world.round.zone);
    sf::Vector2f centre = scene.view.getCenter();
    // dy is 300 minus the camera centre's y, so it is 0 when the centre is at y 300 and grows as
    // the camera rises.
    Scroll s{centre.x, 300.f - centre.y, scene.world.player.playTime};
    drawSky(target, z);
    // Backdrop values of 2 and up get stars and the moon, and 3 adds towers in front of them. The
    // sky is drawn first so that every layer covers it.
    if (z.backdrop >= 2) drawStars(target, s, 110);
    if (z.backdrop >= 2) drawMoon(target, z);
    if (z.backdrop == 1) drawCanyonRocks(target, z, s);
    if (z.backdrop == 3) drawCitadelTowers(target, z, s);
    if (z.style == StyleWater) drawWaterScenery(target, z, s, scene.world.round.world);
    if (z.style == StyleHot) drawHotScenery(target, z, s, scene.world.round.world);
}
