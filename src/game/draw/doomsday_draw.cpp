// The Doomsday Zone's picture: deep space behind everything (a nebula band,
// a far galaxy, a ringed planet and three layers of stars, each scrolling
// at its own pace), the cast in zone space, bursts, the transformation's
// white flash, and the display over it all.
#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>
#include <string>

#include "game/doomsday/doomsday.h"
#include "game/draw/draw_round.h"
#include "game/draw/objects_draw.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"
#include "game/core/rainbow.h"
#include "game/draw/stage_draw.h"

using namespace objdraw;
using rounddraw::jitter;

namespace doomdraw {
// In doomsday_draw_cast.cpp: everything that flies, in zone space.
void drawDoomsdayCast(const PlayScene& scene, sf::RenderTarget& target);
}  // namespace doomdraw

namespace {

constexpr float kTurn = 6.2831853f;

// Where a point of a strip `period` wide lands once the strip has scrolled:
// in [-margin, period - margin), so each point shows at one place only.
float wrapped(float x, float period, float margin) {
    float w = std::fmod(x + margin, period);
    if (w < 0.f) w += period;
    return w - margin;
}

// ---- deep space, in screen space -----------------------------------------

void addSky(sf::VertexArray& va) {
    sf::Color top(3, 2, 12), middle(12, 7, 32), bottom(5, 4, 18);
    rounddraw::addQuad(va, {0, 0}, {800, 0}, {800, 330}, {0, 330}, top, top, middle, middle);
    rounddraw::addQuad(va, {0, 330}, {800, 330}, {800, 600}, {0, 600}, middle, middle, bottom, bottom);
}

// A long winding band of glowing gas, dark dust lanes across it and a few
// bright knots where stars are born. It drifts very slowly.
void addNebula(sf::VertexArray& va, float scroll, float time) {
    const float period = 2600.f, offset = scroll * 0.02f;
    static const sf::Color gas[] = {sf::Color(120, 50, 190), sf::Color(40, 70, 200), sf::Color(190, 50, 150),
                                    sf::Color(40, 130, 180), sf::Color(90, 40, 160)};
    auto bandY = [](float along) { return 300.f + 150.f * std::sin(along * kTurn * 2.f + 0.7f); };
    for (int i = 0; i < 44; ++i) {
        float along = jitter(i * 5 + 1);
        float x = wrapped(along * period - offset, period, 420.f);
        if (x > 1220.f) continue;
        float y = bandY(along) + (jitter(i * 5 + 2) - 0.5f) * 180.f;
        float r = 110.f + 210.f * jitter(i * 5 + 3);
        sf::Color c = gas[i % 5];
        addGlow(va, {x, y}, r, withAlpha(c, 22 + int(26 * jitter(i * 5 + 4))), withAlpha(c, 0), 28);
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
    float x = wrapped(1450.f - scroll * 0.03f, 2400.f, 200.f);
    if (x > 1000.f) return;
    sf::Vector2f c(x, 120.f);
    const float tilt = -0.45f, squash = 0.42f;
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
            float a = float(arm) * 3.14159f + t * 3.3f * 3.14159f + (jitter(arm * 100 + k) - 0.5f) * 0.35f;
            float r = 6.f + t * 78.f + (jitter(arm * 100 + k + 50) - 0.5f) * 8.f;
            sf::Vector2f p = place(a, r);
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
    addRingArc(va, c, r * 1.45f, r * 0.36f, r * 0.5f, tilt, 3.14159f, kTurn, ring, ringEdge);
    sf::Vector2f light(-0.6f, -0.8f);
    sf::Color lit(170, 140, 225), mid(80, 55, 150), dark(10, 6, 26);
    sf::Vector2f centre = c + light * (r * 0.4f);
    const int n = 48;
    for (int k = 0; k < n; ++k) {
        float a0 = kTurn * float(k) / n, a1 = kTurn * float(k + 1) / n;
        sf::Vector2f u0(std::cos(a0), std::sin(a0)), u1(std::cos(a1), std::sin(a1));
        auto shade = [&](sf::Vector2f u) {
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
        int s = layer.seed * 4096 + i * 8;
        float x = wrapped(jitter(s) * 840.f - scroll * layer.pace, 840.f, 20.f);
        float y = jitter(s + 1) * 600.f;
        float tintPick = jitter(s + 2);
        sf::Color c = tints[tintPick < 0.55f ? 0 : tintPick < 0.75f ? 1 : tintPick < 0.9f ? 2 : 3];
        float twinkle = 0.6f + 0.4f * std::sin(time * (1.2f + 3.5f * jitter(s + 3)) + jitter(s + 4) * kTurn);
        float size = layer.size * (0.55f + 0.9f * jitter(s + 5));
        sf::Color col = withAlpha(c, int(255.f * twinkle));
        rounddraw::addQuad(va, {x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}, col, col, col, col);
        if (size > 2.2f) {  // the brightest ones glint
            addGlow(va, {x, y}, size * 4.f, withAlpha(c, int(70 * twinkle)), withAlpha(c, 0), 12);
            addStar(va, {x, y}, size * (2.5f + 2.f * twinkle), size * 0.3f, 4, 0.f, withAlpha(c, int(200 * twinkle)));
        }
    }
}

// Dust rushing past during the flight: the one layer that beats the zone's pace.
void addStreaks(sf::VertexArray& va, float scroll) {
    for (int i = 0; i < 26; ++i) {
        float x = wrapped(jitter(i * 3 + 9000) * 960.f - scroll * 1.7f, 960.f, 80.f);
        float y = jitter(i * 3 + 9001) * 600.f;
        float length = 30.f + 60.f * jitter(i * 3 + 9002);
        sf::Color head(200, 210, 255, 90), tail(200, 210, 255, 0);
        rounddraw::addQuad(va, {x, y - 0.8f}, {x + length, y - 0.8f}, {x + length, y + 0.8f}, {x, y + 0.8f}, head, tail,
                           tail, head);
    }
}

void drawSpace(const DoomsdayState& d, float time, sf::RenderTarget& target) {
    sf::VertexArray far(sf::Triangles), stars(sf::Triangles);
    addSky(far);
    addNebula(far, d.scrollX, time);
    addGalaxy(far, d.scrollX);
    addStars(far, {320, 0.04f, 0.9f, 1}, d.scrollX, time);
    addPlanet(far, d.scrollX);
    addStars(stars, {150, 0.14f, 1.4f, 2}, d.scrollX, time);
    addStars(stars, {55, 0.35f, 2.0f, 3}, d.scrollX, time);
    if (d.phase <= DoomFlight) addStreaks(stars, d.scrollX);
    target.draw(far);
    target.draw(stars, sf::RenderStates(sf::BlendAdd));
}

// ---- the display, in screen space -------------------------------------------

sf::Color energyColour(float share) {
    const sf::Color low(255, 50, 50), middle(255, 170, 60), high(190, 250, 255);
    return share < 0.4f ? mix(low, middle, share / 0.4f) : mix(middle, high, (share - 0.4f) / 0.6f);
}

void addFrame(sf::VertexArray& va, float left, float top, float width, float height, float edge, sf::Color c) {
    addRect(va, left - edge, top - edge, width + 2 * edge, edge, c);
    addRect(va, left - edge, top + height, width + 2 * edge, edge, c);
    addRect(va, left - edge, top, edge, height, c);
    addRect(va, left + width, top, edge, height, c);
}

void drawEnergyBar(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time) {
    const float left = 24.f, top = 44.f, width = 236.f, height = 16.f;
    float share = std::clamp(d.energy / 100.f, 0.f, 1.f);
    bool low = d.energy < 25.f, blink = low && int(time * 6.f) % 2 == 0;
    sf::Color fill = energyColour(share);
    if (blink) fill = mix(fill, sf::Color::White, 0.55f);
    sf::VertexArray va(sf::Triangles);
    addRect(va, left, top, width, height, sf::Color(10, 6, 30, 210));
    float w = width * share;
    rounddraw::addQuad(va, {left, top}, {left + w, top}, {left + w, top + height}, {left, top + height},
                       mix(fill, sf::Color::White, 0.35f), mix(fill, sf::Color::White, 0.35f), mix(fill, sf::Color::Black, 0.3f),
                       mix(fill, sf::Color::Black, 0.3f));
    if (w > 2.f) addRect(va, left + w - 2.f, top, 2.f, height, sf::Color(255, 255, 255, 200));
    for (int k = 1; k < 4; ++k) addRect(va, left + width * float(k) / 4.f, top + height - 5.f, 1.f, 5.f, sf::Color(0, 0, 0, 120));
    addFrame(va, left, top, width, height, 2.f, low ? (blink ? sf::Color(255, 70, 70) : sf::Color(140, 30, 40))
                                                    : sf::Color(220, 220, 255));
    target.draw(va);
    drawStageText(scene, target, "DIVINE ENERGY", 14, {left + width / 2.f, 28.f},
                  low ? sf::Color(255, 150, 150) : sf::Color(220, 240, 255));
}

// The way to the end of the flight: a track, the part flown, the player's
// mark on it and the red mark where it ends.
void drawProgress(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time) {
    const float left = 548.f, right = 772.f, y = 52.f;
    float share = std::clamp(doomsdayFlightShare(d), 0.f, 1.f);
    float x = left + (right - left) * share;
    sf::VertexArray va(sf::Triangles);
    addRect(va, left, y - 2.f, right - left, 4.f, sf::Color(60, 50, 100, 220));
    addRect(va, left, y - 2.f, x - left, 4.f, sf::Color(150, 230, 255));
    for (int k = 1; k < 6; ++k) addRect(va, left + (right - left) * float(k) / 6.f - 0.5f, y - 5.f, 1.f, 10.f, sf::Color(120, 110, 170));
    float pulse = 0.7f + 0.3f * std::sin(time * 5.f);
    addGlow(va, {right, y}, 14.f, sf::Color(255, 60, 60, int(160 * pulse)), sf::Color(255, 60, 60, 0), 16);
    addStar(va, {right, y}, 9.f, 3.5f, 4, 0.f, sf::Color(255, 90, 80));
    sf::Color mark = d.look == DoomsdayLook::Divine ? rainbowColour(time) : sf::Color(255, 220, 60);
    addGlow(va, {x, y}, 13.f, withAlpha(mark, 150), withAlpha(mark, 0), 16);
    addDisc(va, {x, y}, 7.f, sf::Color(20, 10, 40), 16);
    addDisc(va, {x, y}, 5.5f, mark, 16);
    target.draw(va);
    drawStageText(scene, target, "FLIGHT", 14, {(left + right) / 2.f, 28.f}, sf::Color(220, 240, 255));
}

// The fight: the player's hearts (as the play display draws them) and the
// rival's damage, eight pips under the title.
void drawFightDisplay(sf::RenderTarget& target, const DoomsdayState& d, float time) {
    sf::VertexArray va(sf::Triangles);
    for (int i = 0; i < 5; ++i) {
        sf::Vector2f at(30.f + 28.f * float(i), 28.f);
        addDisc(va, at, 12.f, sf::Color::White, 30);
        addDisc(va, at, 10.f, i < d.fightHearts ? sf::Color(240, 50, 70) : sf::Color(80, 80, 90), 30);
    }
    const float pip = 24.f, gap = 6.f, top = 54.f;
    float left = 400.f - (8.f * pip + 7.f * gap) / 2.f;
    for (int i = 0; i < 8; ++i) {
        float x = left + float(i) * (pip + gap);
        bool hit = i < d.rivalHits;
        sf::Color edge = hit ? sf::Color(255, 235, 170) : sf::Color(120, 100, 140);
        rounddraw::addQuad(va, {x + 4.f, top - 1.f}, {x + pip + 5.f, top - 1.f}, {x + pip + 1.f, top + 13.f},
                           {x - 1.f, top + 13.f}, edge, edge, edge, edge);
        sf::Color in = hit ? sf::Color(255, 120, 40) : sf::Color(35, 25, 50);
        sf::Color inTop = hit ? sf::Color(255, 210, 90) : in;
        rounddraw::addQuad(va, {x + 5.f, top + 1.f}, {x + pip + 2.5f, top + 1.f}, {x + pip - 0.5f, top + 11.f},
                           {x + 1.5f, top + 11.f}, inTop, inTop, in, in);
        if (hit && i == d.rivalHits - 1 && d.rivalProtection > 0.f)  // the newest pip flares
            addGlow(va, {x + pip / 2.f + 2.f, top + 6.f}, 22.f, sf::Color(255, 230, 150, int(200 * std::min(d.rivalProtection, 1.f))),
                    sf::Color(255, 200, 80, 0), 16);
    }
    (void)time;
    target.draw(va);
}

void drawLine(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d) {
    if (d.lineTime <= 0.f || d.line.empty()) return;
    float fade = std::clamp(d.lineTime / 0.3f, 0.f, 1.f);
    int lines = 1 + int(std::count(d.line.begin(), d.line.end(), '\n'));
    float height = 22.f + 30.f * float(lines), middle = 506.f;
    sf::VertexArray va(sf::Triangles);
    sf::Color band(8, 4, 24, int(185 * fade)), clear(8, 4, 24, 0);
    float top = middle - height / 2.f, bottom = middle + height / 2.f;
    rounddraw::addQuad(va, {0, top}, {120, top}, {120, bottom}, {0, bottom}, clear, band, band, clear);
    addRect(va, 120, top, 560, height, band);
    rounddraw::addQuad(va, {680, top}, {800, top}, {800, bottom}, {680, bottom}, band, clear, clear, band);
    sf::Color edge(255, 210, 110, int(150 * fade)), edgeClear(255, 210, 110, 0);
    for (float y : {top, bottom - 2.f}) {
        rounddraw::addQuad(va, {100, y}, {400, y}, {400, y + 2}, {100, y + 2}, edgeClear, edge, edge, edgeClear);
        rounddraw::addQuad(va, {400, y}, {700, y}, {700, y + 2}, {400, y + 2}, edge, edgeClear, edgeClear, edge);
    }
    target.draw(va);
    drawStageText(scene, target, d.line, 22, {400.f, middle - 3.f}, sf::Color(255, 242, 215, int(255 * fade)));
}

void drawDisplay(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time) {
    std::string title = doomsdayTitle(d);
    if (d.phase == DoomIntro) {
        // The zone's name fills the screen as the player flies in.
        float a = std::clamp(d.phaseTime / 0.5f, 0.f, 1.f) * std::clamp((2.8f - d.phaseTime) / 0.6f, 0.f, 1.f);
        drawStageText(scene, target, "DOOMSDAY ZONE", 60, {400.f, 250.f}, sf::Color(255, 215, 110, int(255 * a)));
        drawStageText(scene, target, "THE LAST FLIGHT", 22, {400.f, 312.f}, sf::Color(220, 200, 255, int(230 * a)));
    }
    if (d.phase <= DoomFlight) {
        if (d.phase == DoomFlight) drawStageText(scene, target, title.empty() ? "DOOMSDAY ZONE" : title, 28, {400.f, 34.f},
                                                 sf::Color(255, 215, 110));
        drawEnergyBar(scene, target, d, time);
        drawProgress(scene, target, d, time);
    } else if (!title.empty()) {
        drawStageText(scene, target, title, 22, {400.f, 30.f}, sf::Color(255, 210, 90));
    }
    if (d.phase == DoomFight) drawFightDisplay(target, d, time);
    drawLine(scene, target, d);
    std::string help = doomsdayHelp(d);
    if (!help.empty()) drawStageText(scene, target, help, 16, {400.f, 580.f}, sf::Color(215, 215, 250));
}

}  // namespace

void drawDoomsdayZone(const PlayScene& scene, sf::RenderTarget& target) {
    const DoomsdayState& d = scene.world.doomsday;
    float time = scene.world.player.playTime;
    sf::View previous = target.getView();
    sf::View screen = rounddraw::screenView(scene.view);
    target.setView(screen);
    drawSpace(d, time, target);

    sf::View zone = screen;
    zone.setCenter(d.scrollX + 400.f, 300.f);
    target.setView(zone);
    doomdraw::drawDoomsdayCast(scene, target);
    drawParticles(scene, target);

    target.setView(screen);
    if (d.flashTime > 0.f) {
        sf::RectangleShape flash({800.f, 600.f});
        flash.setFillColor(sf::Color(255, 255, 255, sf::Uint8(255.f * std::clamp(d.flashTime / 0.6f, 0.f, 1.f))));
        target.draw(flash);
    }
    if (d.phase == DoomFailed) {  // the lights go down on a lost flight or fight
        sf::RectangleShape dim({800.f, 600.f});
        dim.setFillColor(sf::Color(20, 0, 10, sf::Uint8(150.f * std::clamp(d.phaseTime / 1.2f, 0.f, 1.f))));
        target.draw(dim);
    }
    drawDisplay(scene, target, d, time);
    target.setView(previous);
}
