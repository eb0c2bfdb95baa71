// The course's dangers: hazards by zone style (a flame in hot zones, a
// rising spear in water, a beam from a nozzle elsewhere) with a warning
// before each eruption, jets' fireballs, molten lift bands and the spike pit.
#include <SFML/Graphics/RenderTarget.hpp>
#include <algorithm>
#include <cmath>

#include "game/draw/objects_draw.h"
#include "game/draw/play_scene.h"
#include "game/objects/objects.h"
#include "game/draw/objects_draw_util.h"
#include "game/objects/objects_rules.h"
#include "game/cast/zones.h"

using namespace objdraw;
using namespace objrules;

namespace {

// A yellow warning triangle with an exclamation mark, bobbing over a mouth.
void drawWarningSign(sf::VertexArray& va, sf::Vector2f at, float time) {
    // The sign sits 46 over the mouth and bounces up to 4 higher; |sin| repeats every pi/10
    // seconds.
    float y = at.y - 46.f - 4.f * std::fabs(std::sin(time * 10.f));
    // A dark triangle behind a smaller yellow one makes the border; the two rects are the mark's
    // bar and dot.
    addTriangle(va, {at.x, y - 17.f}, {at.x + 16.f, y + 11.f}, {at.x - 16.f, y + 11.f},
                sf::Color(40, 30, 10));
    addTriangle(va, {at.x, y - 12.f}, {at.x + 11.5f, y + 8.f}, {at.x - 11.5f, y + 8.f},
                sf::Color(255, 215, 40));
    addRect(va, at.x - 1.6f, y - 5.f, 3.2f, 8.f, sf::Color(40, 30, 10));
    addRect(va, at.x - 1.6f, y + 4.5f, 3.2f, 2.6f, sf::Color(40, 30, 10));
}

// Hot zones: a cracked vent that spits a column of fire.
void drawFlame(sf::VertexArray& va, const Hazard& h, float v, float height, float time) {
    sf::Vector2f m{h.x, h.y};
    // The vent body and its glowing slit are drawn in every phase.
    addConvex(va, m, {{-18.f, 1.f}, {-11.f, -7.f}, {11.f, -7.f}, {18.f, 1.f}}, sf::Color(60, 40, 36));
    addRect(va, m.x - 8.f, m.y - 8.f, 16.f, 3.f, sf::Color(255, 120, 30));
    // v is the time into the hazard's cycle; the fire is on only while v is below kHazardOnTime.
    // After that the vent is quiet until kHazardWarnFrom, when a small licking flame and a glow
    // show.
    if (v >= kHazardOnTime) {
        if (v > kHazardWarnFrom) {
            // The lick is 10 to 18 tall, phased by x so vents lick out of step.
            float lick = 10.f + 8.f * std::fabs(std::sin(time * 22.f + h.x));
            addTriangle(va, {m.x - 8.f, m.y - 7.f}, {m.x, m.y - 7.f - lick}, {m.x + 8.f, m.y - 7.f},
                        sf::Color(255, 170, 40, 220));
            addGlow(va, {m.x, m.y - 8.f}, 22.f, sf::Color(255, 140, 40, 140), sf::Color(255, 80, 20, 0));
        }
        return;
    }
    // The column grows to full height over the first 0.12 of v, then holds; e.g. v = 0.06 gives
    // half the height.
    float top = m.y - height * std::min(v / 0.12f, 1.f);
    const int bands = 8;
    // Three layers, red outside to pale inside, each narrower and shorter (widths 19, 12, 6; reach
    // 100%, 82%, 55% of the span), drawn in that order so the core is on top.
    const sf::Color layers[3] = {{255, 70, 20, 210}, {255, 150, 40, 230}, {255, 240, 140, 240}};
    const float widths[3] = {19.f, 12.f, 6.f}, reach[3] = {1.f, 0.82f, 0.55f};
    for (int layer = 0; layer < 3; ++layer) {
        float span = (m.y - 6.f - top) * reach[layer];
        // Each layer is eight stacked quads; the half-width tapers to a quarter of its base at the
        // top, wobbles with time and never drops below 1.
        for (int i = 0; i < bands; ++i) {
            float f0 = float(i) / bands, f1 = float(i + 1) / bands;
            auto side = [&](float f) {
                float w =
                    widths[layer] * (1.f - 0.75f * f) + 2.5f * std::sin(time * 18.f + f * 9.f + float(layer));
                return std::max(w, 1.f);
            };
            float y0 = m.y - 6.f - span * f0, y1 = m.y - 6.f - span * f1;
            // The sway is scaled by the height fraction, so the base stays put and the top waves
            // most.
            float sway0 = 3.f * std::sin(time * 11.f + f0 * 6.f) * f0,
                  sway1 = 3.f * std::sin(time * 11.f + f1 * 6.f) * f1;
            addQuad(va, {m.x + sway0 - side(f0), y0}, {m.x + sway0 + side(f0), y0},
                    {m.x + sway1 + side(f1), y1}, {m.x + sway1 - side(f1), y1}, layers[layer], layers[layer],
                    layers[layer], layers[layer]);
        }
        // A flickering tip 12 above each layer's top.
        addTriangle(va, {m.x - 3.f, m.y - 6.f - span}, {m.x + 3.f, m.y - 6.f - span},
                    {m.x + 2.f * std::sin(time * 15.f), m.y - 6.f - span - 12.f}, layers[layer]);
    }
}

void addSpear(sf::VertexArray& va, float x, float base, float tip) {
    // Nothing is drawn until the tip is at least 2 above the base, so a spear only just starting
    // to rise stays hidden.
    if (tip > base - 2.f) return;
    sf::Color outline(30, 34, 44);
    // The head is the top 22; a shorter spear is all head, and neck is clamped to base so the
    // shaft never gets a negative height.
    float neck = std::min(tip + 22.f, base);
    addRect(va, x - 4.f, neck, 8.f, base - neck, outline);
    addRect(va, x - 2.5f, neck, 5.f, base - neck, sf::Color(214, 170, 100));
    // A dark head outline behind two half-triangles, light on the left and grey on the right.
    addTriangle(va, {x, tip - 2.f}, {x + 10.f, neck + 1.f}, {x - 10.f, neck + 1.f}, outline);
    addTriangle(va, {x, tip}, {x, neck - 1.f}, {x - 8.f, neck - 1.f}, sf::Color(255, 255, 255));
    addTriangle(va, {x, tip}, {x + 8.f, neck - 1.f}, {x, neck - 1.f}, sf::Color(186, 196, 218));
    addRect(va, x - 5.f, neck - 1.f, 10.f, 3.f, sf::Color(255, 210, 80));
}

// Water zones: three spears shoot up out of a stone socket.
void drawSpear(sf::VertexArray& va, const Hazard& h, float v, float height, float time) {
    sf::Vector2f m{h.x, h.y};
    float base = m.y - 6.f;
    // While v is below kHazardOnTime the spears rise over the first 0.15 of v, the side ones to
    // 70% of the middle one's height; in the warning window one short, shaking spear and rising
    // bubbles show; between the two only the socket is drawn.
    if (v < kHazardOnTime) {
        float rise = std::min(v / 0.15f, 1.f);
        addSpear(va, m.x - 12.f, base, base - height * 0.7f * rise);
        addSpear(va, m.x + 12.f, base, base - height * 0.7f * rise);
        addSpear(va, m.x, base, base - height * rise);
    } else if (v > kHazardWarnFrom) {
        // Shakes 1.5 each way.
        float shake = 1.5f * std::sin(time * 60.f);
        addSpear(va, m.x + shake, base, base - 26.f);
        for (int i = 0; i < 3; ++i) {
            // Three bubbles a third of a cycle apart rise 34 per cycle and fade as they go; e.g. f
            // = 0.5 gives alpha 110.
            float f = std::fmod(time * 1.5f + float(i) / 3.f, 1.f);
            addRing(va, {m.x - 9.f + 9.f * float(i), base - 10.f - 34.f * f}, 2.2f, 3.6f,
                    sf::Color(230, 250, 255, sf::Uint8(220 * (1.f - f))), 10);
        }
    }
    // The socket is drawn after the spears so it hides their bases.
    addConvex(va, m, {{-22.f, 1.f}, {-17.f, -8.f}, {17.f, -8.f}, {22.f, 1.f}}, sf::Color(120, 128, 122));
    addRect(va, m.x - 17.f, m.y - 9.f, 34.f, 2.f, sf::Color(170, 178, 170));
    addRect(va, m.x - 15.f, m.y - 7.f, 30.f, 3.f, sf::Color(34, 40, 44));
}

// A soft vertical column: bright in the middle, fading to nothing at the
// sides, and tapering to a point over its top `fade` pixels.
void addColumn(sf::VertexArray& va, float x, float bottom, float top, float halfWidth, sf::Color c,
               float fade) {
    // mid is where the fade begins; a column shorter than fade has mid clamped to bottom, so it
    // fades over its whole height.
    float mid = std::min(top + fade, bottom);
    sf::Color edge = withAlpha(c, 0), topC = withAlpha(c, 0);
    // The lower quads run from c on the centre line to clear at the sides; the upper quads keep
    // full width and reach clear across the whole top edge, so the narrowing is done by alpha
    // alone.
    addQuad(va, {x - halfWidth, bottom}, {x, bottom}, {x, mid}, {x - halfWidth, mid}, edge, c, c, edge);
    addQuad(va, {x, bottom}, {x + halfWidth, bottom}, {x + halfWidth, mid}, {x, mid}, c, edge, edge, c);
    addQuad(va, {x - halfWidth, mid}, {x, mid}, {x, top}, {x - halfWidth, top}, edge, c, topC, topC);
    addQuad(va, {x + halfWidth, mid}, {x + halfWidth, top}, {x, top}, {x, mid}, edge, topC, topC, c);
}

// Land and machine zones: a metal nozzle that fires a beam straight up.
// Machine zones fire in the colour of their neon edges, open land in red.
void drawBeam(sf::VertexArray& va, const Hazard& h, float v, float height, const Zone& zone, float time) {
    sf::Vector2f m{h.x, h.y};
    // Machine zones take the zone's top edge colour and every other style a fixed red; either way
    // it is forced opaque.
    sf::Color glow = zone.style == StyleMachine ? zone.edgeTop : sf::Color(255, 80, 60);
    glow.a = 255;
    float mouth = m.y - 16.f;
    // Between kHazardOnTime and kHazardWarnFrom both flags are false, and only the nozzle with a
    // dimmed lens shows.
    bool on = v<kHazardOnTime, warn = v> kHazardWarnFrom;
    if (on) {
        // The beam reaches full height over the first 0.08 of v.
        float top = m.y - height * std::min(v / 0.08f, 1.f);
        float flicker = std::sin(time * 40.f);
        // Three columns, widest and faintest first and the white core last; the outer one rises 8
        // past the top and its width flickers by 2 each way.
        addColumn(va, m.x, mouth, top - 8.f, 26.f + 2.f * flicker, withAlpha(glow, 120), 40.f);
        addColumn(va, m.x, mouth, top, 13.f, withAlpha(glow, 230), 22.f);
        addColumn(va, m.x, mouth, top + 4.f, 5.f, sf::Color(255, 255, 255, 250), 16.f);
        for (int i = 0; i < 3; ++i) {
            // Three bars a third of a cycle apart climb from the mouth to the top 2.5 times a
            // second, fading to clear as they reach it.
            float f = std::fmod(time * 2.5f + float(i) / 3.f, 1.f);
            float y = mouth - (mouth - top) * f;
            addRect(va, m.x - 12.f, y - 1.f, 24.f, 2.f, sf::Color(255, 255, 255, sf::Uint8(150 * (1.f - f))));
        }
        addGlow(va, {m.x, mouth}, 20.f, sf::Color(255, 255, 255, 200), withAlpha(glow, 0));
    } else if (warn) {
        // The path the beam will take, pulsing.
        int alpha = 70 + int(80.f * std::fabs(std::sin(time * 14.f)));
        // Dashes 7 long every 14 units, from just above the mouth up to where the full beam would
        // end.
        for (float y = mouth - 4.f; y > m.y - height; y -= 14.f)
            addRect(va, m.x - 1.5f, y - 7.f, 3.f, 7.f, withAlpha(glow, alpha));
    }
    // The nozzle: a plate, a tapered body and a lens.
    addRect(va, m.x - 14.f, m.y - 6.f, 28.f, 6.f, sf::Color(60, 62, 76));
    addRect(va, m.x - 14.f, m.y - 6.f, 28.f, 1.5f, sf::Color(150, 156, 172));
    addConvex(va, m, {{-10.f, -6.f}, {-6.f, -16.f}, {6.f, -16.f}, {10.f, -6.f}}, sf::Color(112, 118, 136));
    addRect(va, m.x - 6.f, m.y - 16.f, 3.f, 10.f, sf::Color(160, 166, 184));
    bool blink = std::fmod(time * 8.f, 1.f) < 0.5f;
    // Lens: white while firing, blinking red during the warning, otherwise the glow colour
    // darkened 65% toward near-black.
    sf::Color lens = on     ? sf::Color(255, 255, 255)
                     : warn ? (blink ? sf::Color(255, 50, 40) : sf::Color(120, 30, 30))
                            : mix(glow, sf::Color(20, 20, 30), 0.65f);
    addEllipse(va, {m.x, mouth}, 7.f, 2.8f, lens, 12);
    sf::Color lamp = on ? glow : (warn && blink) ? sf::Color(255, 50, 40) : sf::Color(70, 40, 40);
    addDisc(va, {m.x - 10.f, m.y - 3.f}, 1.6f, lamp, 6);
    addDisc(va, {m.x + 10.f, m.y - 3.f}, 1.6f, lamp, 6);
}

void drawHazards(sf::VertexArray& va, const PlayScene& scene, rounddraw::XRange r) {
    // The style comes from the current zone, so every hazard in the round draws in the same way.
    const Zone& zone = zoneAt(scene.world.round.world, scene.world.round.zone);
    int style = zone.style;
    float height = hazardHeight(style), time = scene.world.player.playTime;
    for (const Hazard& h : scene.world.round.course.hazards) {
        // Culled 40 beyond the range, on top of the 40 margin the caller already added.
        if (h.x + 40.f < r.left || h.x - 40.f > r.right) continue;
        float v = hazardCycleTime(h, time);
        if (style == StyleHot)
            drawFlame(va, h, v, height, time);
        else if (style == StyleWater)
            drawSpear(va, h, v, height, time);
        else
            drawBeam(va, h, v, height, zone, time);
        // The warning sign follows the hazard for every style, so it lies on top of it.
        if (v > kHazardWarnFrom) drawWarningSign(va, {h.x, h.y}, time);
    }
}

// A jet's launcher on the ground and, while it flies, its fireball with a
// tail trailing behind.
void drawJets(sf::VertexArray& va, const PlayScene& scene, rounddraw::XRange r) {
    float time = scene.world.player.playTime;
    for (const Jet& j : scene.world.round.course.jets) {
        if (j.x + 40.f < r.left || j.x - 40.f > r.right) continue;
        sf::Vector2f ball;
        float s = 0.f;
        // jetFireball fills ball and s only when it returns true; the launcher is drawn after,
        // either way, so it covers a ball that is low in its flight.
        if (jetFireball(j, time, ball, s)) {
            float dir = s < 0.5f ? 1.f : -1.f;  // tail below while rising
            // len is 28 at s = 0 or 1 and 10 at s = 0.5, plus a fixed 12, so the tail is shortest
            // at the top of the flight.
            float len = 10.f + 18.f * std::fabs(1.f - 2.f * s);
            addTriangle(va, {ball.x - 10.f, ball.y}, {ball.x + 10.f, ball.y},
                        {ball.x + 3.f * std::sin(time * 25.f), ball.y + dir * (12.f + len)},
                        sf::Color(255, 120, 30, 170));
            addGlow(va, ball, 20.f, sf::Color(255, 150, 50, 150), sf::Color(255, 90, 20, 0));
            addDisc(va, ball, 12.f, sf::Color(255, 100, 30), 16);
            // The inner discs shift away from the tail, so the hot core leads.
            addDisc(va, {ball.x, ball.y - dir * 1.5f}, 8.f, sf::Color(255, 190, 60), 14);
            addDisc(va, {ball.x - 2.f, ball.y - dir * 3.f}, 4.f, sf::Color(255, 250, 210), 10);
        }
        addConvex(va, {j.x, j.y}, {{-14.f, 2.f}, {-8.f, -8.f}, {8.f, -8.f}, {14.f, 2.f}},
                  sf::Color(70, 52, 48));
        addRect(va, j.x - 7.f, j.y - 9.f, 14.f, 3.f, sf::Color(255, 110, 30));
    }
}

// The molten floor of a machine pit: a band from its level down to y 700
// with a wavy top and a bright crest.
void drawLifts(sf::VertexArray& va, const PlayScene& scene, rounddraw::XRange r) {
    // Hot zones get orange lava; any other style gets magenta.
    bool hot = zoneAt(scene.world.round.world, scene.world.round.zone).style == StyleHot;
    sf::Color body = hot ? sf::Color(255, 90, 20, 230) : sf::Color(255, 0, 180, 150);
    sf::Color deep = hot ? sf::Color(200, 40, 10, 240) : sf::Color(150, 0, 120, 170);
    sf::Color crest = hot ? sf::Color(255, 220, 120, 250) : sf::Color(255, 170, 240, 220);
    float time = scene.world.player.playTime;
    for (const Lift& l : scene.world.round.course.lifts) {
        // Clipped to the visible range first; the negated test also skips when either bound is
        // NaN.
        float left = std::max(l.leftX, r.left), right = std::min(l.rightX, r.right);
        if (!(right > left)) continue;
        float level = liftLevel(l, time);
        // A non-finite level, or one at or below kLiftFloor, has nothing to show.
        if (!std::isfinite(level) || level >= kLiftFloor) continue;
        auto wave = [&](float x) { return level + 3.5f * std::sin(x * 0.07f + time * 4.f); };
        // Slices 8 wide, the last cut at right: the body runs from the wave down to the floor,
        // turning deeper toward the bottom, and a crest strip covers from 1.5 above the wave to 3
        // below it.
        for (float x = left; x < right; x += 8.f) {
            float x1 = std::min(x + 8.f, right), y0 = wave(x), y1 = wave(x1);
            addQuad(va, {x, y0}, {x1, y1}, {x1, kLiftFloor}, {x, kLiftFloor}, body, body, deep, deep);
            addQuad(va, {x, y0 - 1.5f}, {x1, y1 - 1.5f}, {x1, y1 + 3.f}, {x, y0 + 3.f}, crest, crest, crest,
                    crest);
        }
        // Bubbles rising through the band.
        int count = int((l.rightX - l.leftX) / 60.f);
        for (int i = 0; i < count && i < 200; ++i) {
            // jitter gives each bubble a fixed x offset of 0 to 14 and, with the shifted input,
            // its own fixed phase.
            float bx = l.leftX + 30.f + 60.f * float(i) + 14.f * rounddraw::jitter(i);
            if (bx < left || bx > right) continue;
            float f = std::fmod(time * 0.6f + rounddraw::jitter(i + 77), 1.f);
            // A bubble rises from 72 below the level at f = 0 to 12 below at f = 1, growing from
            // radius 2 to 4 and from clear to alpha 170; any still below the floor is skipped.
            float by = level + 12.f + (1.f - f) * 60.f;
            if (by < kLiftFloor) addDisc(va, {bx, by}, 2.f + 2.f * f, withAlpha(crest, int(170 * f)), 8);
        }
    }
}

// Spikes in the bottom of the first round's dip, under a pool of water.
void drawSpikePit(sf::VertexArray& va, const PlayScene& scene, rounddraw::XRange r) {
    // Drawn only while spikePitActive holds, and culled 60 beyond the pit's ends.
    if (!spikePitActive(scene.world) || kPitRight + 60.f < r.left || kPitLeft - 60.f > r.right) return;
    // Spikes 16 apart: a dark outline 18 wide and 2 taller behind a light left half and a grey
    // right half.
    for (float x = kPitLeft; x < kPitRight; x += 16.f) {
        addTriangle(va, {x - 1.f, kPitBases}, {x + 8.f, kPitTips - 2.f}, {x + 17.f, kPitBases},
                    sf::Color(40, 44, 60));
        addTriangle(va, {x, kPitBases}, {x + 8.f, kPitTips}, {x + 8.f, kPitBases}, sf::Color(228, 232, 242));
        addTriangle(va, {x + 8.f, kPitBases}, {x + 8.f, kPitTips}, {x + 16.f, kPitBases},
                    sf::Color(146, 152, 170));
    }
    sf::Color water(70, 150, 255, 110);
    // The pool's top corners are fixed course coordinates and its bottom corners the pit's, with
    // alpha rising from 110 at the surface to 150 at the spike bases.
    addQuad(va, {2671.f, 518.f}, {2849.f, 518.f}, {kPitRight, kPitBases}, {kPitLeft, kPitBases}, water, water,
            withAlpha(water, 150), withAlpha(water, 150));
    // A pale line marks the water's surface.
    addRect(va, 2671.f, 517.f, 178.f, 2.f, sf::Color(210, 235, 255, 170));
}

}  // namespace

// Everything goes into one array and one draw, so the call order below is the layer order: lifts
// at the back, then the spike pit, the hazards with their warning signs, and jets on top; culling
// reads the target's current view.
void drawCourseHazards(const PlayScene& scene, sf::RenderTarget& target) {
    rounddraw::XRange r = rounddraw::visibleX(target.getView(), 40.f);
    sf::VertexArray va(sf::Triangles);
    drawLifts(va, scene, r);
    drawSpikePit(va, scene, r);
    drawHazards(va, scene, r);
    drawJets(va, scene, r);
    target.draw(va);
}
