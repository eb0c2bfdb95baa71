// The Doomsday Zone's picture: deep space behind everything (a nebula band,
// a far galaxy, a ringed planet and three layers of stars, each scrolling
// at its own pace), the cast in zone space, bursts, the transformation's
// white flash, and the display over it all.
#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "game/doomsday/doomsday.h"
#include "game/draw/doomsday_draw_parts.h"
#include "game/draw/objects_draw.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"
#include "game/draw/stage_draw.h"

using namespace objdraw;
using rounddraw::jitter;

namespace {

constexpr float kTurn = 6.2831853f;

// Where a point of a strip `period` wide lands once the strip has scrolled:
// in [-margin, period - margin), so each point shows at one place only.
float wrapped(float x, float period, float margin) {
    // The result lies in [-margin, period - margin). With period 840 and margin 20, x = -30 gives
    // fmod(-10) = -10, then 830, then 810.
    float w = std::fmod(x + margin, period);
    if (w < 0.f) w += period;
    return w - margin;
}

// ---- deep space, in screen space -----------------------------------------

void addSky(sf::VertexArray& va) {
    // The sky is two gradient quads over the 800 by 600 screen, brightest at the 330 px seam.
    sf::Color top(3, 2, 12), middle(12, 7, 32), bottom(5, 4, 18);
    rounddraw::addQuad(va, {0, 0}, {800, 0}, {800, 330}, {0, 330}, top, top, middle, middle);
    rounddraw::addQuad(va, {0, 330}, {800, 330}, {800, 600}, {0, 600}, middle, middle, bottom, bottom);
}

// A long winding band of glowing gas, dark dust lanes across it and a few
// bright knots where stars are born. It drifts very slowly.
void addNebula(sf::VertexArray& va, float scroll, float time) {
    // The nebula moves at 2% of the zone's scroll and repeats every 2600 px.
    const float period = 2600.f, offset = scroll * 0.02f;
    static const sf::Color gas[] = {sf::Color(120, 50, 190), sf::Color(40, 70, 200), sf::Color(190, 50, 150),
                                    sf::Color(40, 130, 180), sf::Color(90, 40, 160)};
    // Along one period, the band's centre winds twice between y 150 and 450.
    auto bandY = [](float along) { return 300.f + 150.f * std::sin(along * kTurn * 2.f + 0.7f); };
    for (int i = 0; i < 44; ++i) {
        // Every element draws from `jitter` with its own index range (gas 1 to 219, haze 1200 on,
        // dust 400 on, knots 700 on), so the groups never share inputs.
        float along = jitter(i * 5 + 1);
        float x = wrapped(along * period - offset, period, 420.f);
        // A gas blob's radius is at most 320. With a 420 px margin, blobs starting past 1220
        // cannot reach the screen and are skipped.
        if (x > 1220.f) continue;
        float y = bandY(along) + (jitter(i * 5 + 2) - 0.5f) * 180.f;
        float r = 110.f + 210.f * jitter(i * 5 + 3);
        sf::Color c = gas[i % 5];
        addGlow(va, {x, y}, r, withAlpha(c, 30 + int(34 * jitter(i * 5 + 4))), withAlpha(c, 0), 28);
    }
    for (int i = 0; i < 420; ++i) {  // the band's own haze of faint, far stars
        float along = jitter(i * 4 + 1200);
        float x = wrapped(along * period - offset, period, 10.f);
        if (x > 810.f) continue;
        // The sum of two jitters minus one ranges from -1 to 1 and clusters near 0, so the haze is
        // thickest at the band's middle.
        float spread = jitter(i * 4 + 1201) + jitter(i * 4 + 1202) - 1.f;  // thick in the middle
        float y = bandY(along) + spread * 150.f;
        // One jitter picks both the tint and the alpha, so the pale-blue half is also the fainter
        // half (alpha 60 to 115).
        sf::Color c = withAlpha(jitter(i * 4 + 1203) < 0.5f ? sf::Color(230, 220, 255) : sf::Color(255, 225, 240),
                                60 + int(110 * jitter(i * 4 + 1203)));
        rounddraw::addQuad(va, {x, y - 0.7f}, {x + 0.7f, y}, {x, y + 0.7f}, {x - 0.7f, y}, c, c, c, c);
    }
    for (int i = 0; i < 14; ++i) {  // dust lanes
        float along = jitter(i * 7 + 400);
        float x = wrapped(along * period - offset, period, 300.f);
        if (x > 1100.f) continue;
        float y = bandY(along) + (jitter(i * 7 + 401) - 0.5f) * 90.f;
        addGlow(va, {x, y}, 60.f + 90.f * jitter(i * 7 + 402), sf::Color(2, 1, 8, 70), sf::Color(2, 1, 8, 0), 24);
    }
    for (int i = 0; i < 9; ++i) {  // knots
        float along = jitter(i * 3 + 700);
        float x = wrapped(along * period - offset, period, 100.f);
        if (x > 900.f) continue;
        float y = bandY(along) + (jitter(i * 3 + 701) - 0.5f) * 60.f;
        float pulse = 0.8f + 0.2f * std::sin(time * 0.9f + float(i));
        sf::Color c = i % 2 ? sf::Color(255, 140, 220) : sf::Color(170, 200, 255);
        addGlow(va, {x, y}, 40.f * pulse, withAlpha(c, 70), withAlpha(c, 0), 18);
        addGlow(va, {x, y}, 8.f, sf::Color(255, 255, 255, 160), withAlpha(c, 0), 10);
    }
}

// A far spiral galaxy: a bright core and two arms of faint points, tilted.
void addGalaxy(sf::VertexArray& va, float scroll) {
    // The galaxy moves at 3% of the scroll and comes back every 2400 px. It is skipped once it is
    // more than 200 px past the right edge.
    float x = wrapped(620.f - scroll * 0.03f, 2400.f, 200.f);
    if (x > 1000.f) return;
    sf::Vector2f c(x, 120.f);
    const float tilt = -0.45f, squash = 0.42f;
    // A point at angle `a` and radius `r` is flattened by `squash` into an ellipse, then rotated
    // by `tilt` around the core.
    auto place = [&](float a, float r) {
        sf::Vector2f p(std::cos(a) * r, std::sin(a) * r * squash);
        return c + sf::Vector2f(p.x * std::cos(tilt) - p.y * std::sin(tilt), p.x * std::sin(tilt) + p.y * std::cos(tilt));
    };
    for (int k = 0; k < 3; ++k)
        addGlow(va, place(0.f, 0.f) + sf::Vector2f(float(k - 1) * 14.f, float(1 - k) * 6.f), 70.f - 12.f * float(k),
                sf::Color(150, 130, 230, 40), sf::Color(150, 130, 230, 0), 24);
    for (int arm = 0; arm < 2; ++arm)
        for (int k = 0; k < 70; ++k) {
            float t = float(k) / 70.f;
            // The two arms start half a turn apart and sweep 3.3 pi outward. A small random angle
            // offset keeps them ragged.
            float a = float(arm) * 3.14159f + t * 3.3f * 3.14159f + (jitter(arm * 100 + k) - 0.5f) * 0.35f;
            float r = 6.f + t * 78.f + (jitter(arm * 100 + k + 50) - 0.5f) * 8.f;
            sf::Vector2f p = place(a, r);
            // Alpha falls from 200 at the core to 40 at the arm's end. The colour shifts from warm
            // white to blue and the points shrink from 1.3 to 0.7.
            int alpha = int(200.f * (1.f - t * 0.8f));
            sf::Color col = mix(sf::Color(255, 235, 220), sf::Color(150, 170, 255), t);
            float s = 1.3f - 0.6f * t;
            rounddraw::addQuad(va, {p.x, p.y - s}, {p.x + s, p.y}, {p.x, p.y + s}, {p.x - s, p.y}, withAlpha(col, alpha),
                               withAlpha(col, alpha), withAlpha(col, alpha), withAlpha(col, alpha));
        }
    addGlow(va, c, 16.f, sf::Color(255, 245, 225, 230), sf::Color(255, 220, 200, 0), 16);
}

// Half of a tilted elliptic ring band, from angle a0 to a1.
void addRingArc(sf::VertexArray& va, sf::Vector2f c, float rx, float ry, float width, float tilt, float a0, float a1,
                sf::Color inner, sf::Color outer) {
    // `grow` is scaled by ry/rx on the y axis, so the band's outer edge keeps the ellipse's
    // proportions.
    auto at = [&](float a, float grow) {
        sf::Vector2f p(std::cos(a) * (rx + grow), std::sin(a) * (ry + grow * ry / rx));
        return c + sf::Vector2f(p.x * std::cos(tilt) - p.y * std::sin(tilt), p.x * std::sin(tilt) + p.y * std::cos(tilt));
    };
    const int steps = 24;
    for (int k = 0; k < steps; ++k) {
        float u0 = a0 + (a1 - a0) * float(k) / steps, u1 = a0 + (a1 - a0) * float(k + 1) / steps;
        rounddraw::addQuad(va, at(u0, 0.f), at(u0, width), at(u1, width), at(u1, 0.f), inner, outer, outer, inner);
    }
}

// A ringed gas giant low on the right, lit from the upper left like
// everything else out here.
void addPlanet(sf::VertexArray& va, float scroll) {
    float x = wrapped(660.f - scroll * 0.06f, 3200.f, 260.f);
    if (x > 1060.f) return;
    sf::Vector2f c(x, 500.f);
    const float r = 86.f, tilt = -0.3f;
    sf::Color ring(190, 170, 230, 110), ringEdge(150, 120, 210, 40);
    addGlow(va, c, r * 1.35f, sf::Color(90, 110, 255, 70), sf::Color(90, 110, 255, 0), 40);
    // The ring's far half (pi to 2 pi) is drawn before the planet's disc and the near half at the
    // end, so the body hides the back of the ring and the front crosses it.
    addRingArc(va, c, r * 1.45f, r * 0.36f, r * 0.5f, tilt, 3.14159f, kTurn, ring, ringEdge);
    sf::Vector2f light(-0.6f, -0.8f);
    sf::Color lit(150, 122, 205), mid(70, 48, 135), dark(8, 5, 22);
    // The centre of the fan is moved toward the light, which puts the brightest area up and to the
    // left of the middle.
    sf::Vector2f centre = c + light * (r * 0.4f);
    const int n = 48;
    for (int k = 0; k < n; ++k) {
        float a0 = kTurn * float(k) / n, a1 = kTurn * float(k + 1) / n;
        sf::Vector2f u0(std::cos(a0), std::sin(a0)), u1(std::cos(a1), std::sin(a1));
        auto shade = [&](sf::Vector2f u) {
            // `d` is how much an edge faces the light. Facing it blends mid toward lit. Facing
            // away blends toward dark, which is fully reached at d = -0.625.
            float d = u.x * light.x + u.y * light.y;
            return d > 0.f ? mix(mid, lit, d) : mix(mid, dark, std::min(-d * 1.6f, 1.f));
        };
        va.append({centre, mix(lit, mid, 0.3f)});
        va.append({c + u0 * r, shade(u0)});
        va.append({c + u1 * r, shade(u1)});
    }
    // Cloud bands: faint darker ellipses across the lit face.
    for (int b = 0; b < 3; ++b)
        addEllipse(va, c + sf::Vector2f(-8.f, -30.f + 26.f * float(b)), r * (0.8f - 0.12f * float(b == 0)), 5.f,
                   sf::Color(40, 20, 80, 50), 24);
    addRingArc(va, c, r * 1.45f, r * 0.36f, r * 0.5f, tilt, 0.f, 3.14159f, ring, ringEdge);
}

// Each layer has a star count, a share of the zone's scroll, a base size, and a seed that keeps
// its stars apart from the other layers.
struct StarLayer {
    int count;
    float pace;  // of the zone's scrolling
    float size;
    int seed;
};

void addStars(sf::VertexArray& va, const StarLayer& layer, float scroll, float time) {
    static const sf::Color tints[] = {sf::Color(255, 255, 255), sf::Color(185, 205, 255), sf::Color(255, 240, 205),
                                      sf::Color(255, 195, 175)};
    for (int i = 0; i < layer.count; ++i) {
        // The seed times 4096 and eight values per star give each layer its own jitter range.
        int s = layer.seed * 4096 + i * 8;
        // Stars wrap on an 840 px strip with a 20 px margin, so x stays in [-20, 820) and stars
        // leave and enter just off screen.
        float x = wrapped(jitter(s) * 840.f - scroll * layer.pace, 840.f, 20.f);
        float y = jitter(s + 1) * 600.f;
        float tintPick = jitter(s + 2);
        // The tint shares are about 55% white, 20% blue, 15% warm and 10% red.
        sf::Color c = tints[tintPick < 0.55f ? 0 : tintPick < 0.75f ? 1 : tintPick < 0.9f ? 2 : 3];
        // Twinkle runs between 0.2 and 1.0. Each star has its own speed (1.2 to 4.7) and phase.
        float twinkle = 0.6f + 0.4f * std::sin(time * (1.2f + 3.5f * jitter(s + 3)) + jitter(s + 4) * kTurn);
        float size = layer.size * (0.55f + 0.9f * jitter(s + 5));
        sf::Color col = withAlpha(c, int(255.f * twinkle));
        rounddraw::addQuad(va, {x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}, col, col, col, col);
        // Sizes reach up to 1.45 times the layer size. That gives 1.3 for the far layer, 2.03 for
        // the middle and 2.9 for the near, so only the nearest layer's stars can glint.
        if (size > 2.2f) {  // the brightest ones glint
            addGlow(va, {x, y}, size * 4.f, withAlpha(c, int(70 * twinkle)), withAlpha(c, 0), 12);
            addStar(va, {x, y}, size * (2.5f + 2.f * twinkle), size * 0.3f, 4, 0.f, withAlpha(c, int(200 * twinkle)));
        }
    }
}

// Dust rushing past during the flight: the one layer that beats the zone's pace.
void addStreaks(sf::VertexArray& va, float scroll) {
    for (int i = 0; i < 26; ++i) {
        // At 1.7 times the scroll, the streaks outrun everything else. They wrap on a 960 px
        // strip.
        float x = wrapped(jitter(i * 3 + 9000) * 960.f - scroll * 1.7f, 960.f, 80.f);
        float y = jitter(i * 3 + 9001) * 600.f;
        float length = 30.f + 60.f * jitter(i * 3 + 9002);
        sf::Color head(200, 210, 255, 90), tail(200, 210, 255, 0);
        rounddraw::addQuad(va, {x, y - 0.8f}, {x + length, y - 0.8f}, {x + length, y + 0.8f}, {x, y + 0.8f}, head, tail,
                           tail, head);
    }
}

// Order within each array is paint order: sky, nebula, galaxy, far stars, then the planet over
// them. The near stars and streaks are drawn additively, so overlapping glows brighten rather than
// cover.
void drawSpace(const DoomsdayState& d, float time, sf::RenderTarget& target) {
    sf::VertexArray far(sf::Triangles), stars(sf::Triangles);
    addSky(far);
    addNebula(far, d.scrollX, time);
    addGalaxy(far, d.scrollX);
    addStars(far, {320, 0.04f, 0.9f, 1}, d.scrollX, time);
    addPlanet(far, d.scrollX);
    addStars(stars, {150, 0.14f, 1.4f, 2}, d.scrollX, time);
    addStars(stars, {55, 0.35f, 2.0f, 3}, d.scrollX, time);
    // Streaks show for every phase up to and including DoomFlight in the phase enum's order.
    if (d.phase <= DoomFlight) addStreaks(stars, d.scrollX);
    target.draw(far);
    target.draw(stars, sf::RenderStates(sf::BlendAdd));
}

}  // namespace

// The scene is drawn in three passes. Background and help band use the screen view, the cast and
// particles use a view that follows the scroll, and the flash, dimming and display use the screen
// view again. The caller's view is restored at the end.
void drawDoomsdayZone(const PlayScene& scene, sf::RenderTarget& target) {
    const DoomsdayState& d = scene.world.doomsday;
    float time = scene.world.player.playTime;
    sf::View previous = target.getView();
    sf::View screen = rounddraw::screenView(scene.view);
    target.setView(screen);
    drawSpace(d, time, target);
    doomdraw::drawHelpBand(target, d);

    sf::View zone = screen;
    // Centring at scrollX + 400 makes the zone view follow `scrollX`, so the cast moves with the
    // same scroll that the background layers use.
    zone.setCenter(d.scrollX + 400.f, 300.f);
    target.setView(zone);
    doomdraw::drawDoomsdayCast(scene, target);
    drawParticles(scene, target);

    target.setView(screen);
    if (d.flashTime > 0.f) {
        sf::RectangleShape flash({800.f, 600.f});
        // Flash alpha is flashTime / 0.6 clamped to 1. With 0.3 s left, it is about 127.
        flash.setFillColor(sf::Color(255, 255, 255, sf::Uint8(255.f * std::clamp(d.flashTime / 0.6f, 0.f, 1.f))));
        target.draw(flash);
    }
    // The low-energy edge shows only in flight, while energy is below 25.
    if (d.phase == DoomFlight && d.energy < 25.f) doomdraw::drawLowEnergyEdge(target, d, time);
    if (d.phase == DoomFailed) {  // the lights go down on a lost flight or fight
        sf::RectangleShape dim({800.f, 600.f});
        // The dimming ramps from clear to alpha 150 over the first 1.2 s of the failed phase.
        dim.setFillColor(sf::Color(20, 0, 10, sf::Uint8(150.f * std::clamp(d.phaseTime / 1.2f, 0.f, 1.f))));
        target.draw(dim);
    }
    doomdraw::drawDoomsdayDisplay(scene, target, d, time);
    // The caller's view comes back even though three views were set in between.
    target.setView(previous);
}
