// The Doomsday Zone's display, in screen space: the title; in the flight the
// Divine energy bar and the way still to fly; in the fight the player's
// hearts and the rival's damage; the dialogue line and the help.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/rainbow.h"
#include "game/doomsday/doomsday.h"
#include "game/draw/doomsday_draw_parts.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"
#include "game/draw/stage_draw.h"

using namespace objdraw;

namespace {

// Maps a share from 0 to 1 through three blends, red to yellow below 0.3, yellow to cyan up to
// 0.55, then cyan to white. For example, 0.425 gives (0.425 - 0.3) / 0.25 = 0.5, halfway from
// yellow to cyan.
sf::Color energyColour(float share) {
    const sf::Color red(255, 50, 50), yellow(255, 210, 70), cyan(70, 215, 255), white(215, 250, 255);
    if (share < 0.3f) return mix(red, yellow, share / 0.3f);
    if (share < 0.55f) return mix(yellow, cyan, (share - 0.3f) / 0.25f);
    return mix(cyan, white, (share - 0.55f) / 0.45f);
}

// Four strips lie just outside the rectangle. The top and bottom ones are widened by 2 * edge so
// they cover the corners, and the sides span only the height, so no corner is drawn twice.
void addFrame(sf::VertexArray& va, float left, float top, float width, float height, float edge, sf::Color c) {
    addRect(va, left - edge, top - edge, width + 2 * edge, edge, c);
    addRect(va, left - edge, top + height, width + 2 * edge, edge, c);
    addRect(va, left - edge, top, edge, height, c);
    addRect(va, left + width, top, edge, height, c);
}

// Energy is read on a 0 to 100 scale, and below 25 the bar counts as low. The bar is drawn back to
// front: backing, fill, tip, ticks and frame go into one vertex array, and the label is drawn
// after it so it sits on top.
void drawEnergyBar(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time) {
    const float left = 24.f, top = 44.f, width = 236.f, height = 16.f;
    // For example, energy 60 gives a share of 0.6, which is cyan blended about 11% towards white.
    float share = std::clamp(d.energy / 100.f, 0.f, 1.f);
    // int(time * 6) % 2 flips every 1/6 second, so a low bar alternates between whitened and
    // plain.
    bool low = d.energy < 25.f, blink = low && int(time * 6.f) % 2 == 0;
    sf::Color fill = energyColour(share);
    if (blink) fill = mix(fill, sf::Color::White, 0.55f);
    sf::VertexArray va(sf::Triangles);
    addRect(va, left, top, width, height, sf::Color(10, 6, 30, 210));
    // The fill's top edge is lightened and its bottom edge darkened, giving the bar a vertical
    // shading.
    float w = width * share;
    rounddraw::addQuad(va, {left, top}, {left + w, top}, {left + w, top + height}, {left, top + height},
                       mix(fill, sf::Color::White, 0.35f), mix(fill, sf::Color::White, 0.35f), mix(fill, sf::Color::Black, 0.3f),
                       mix(fill, sf::Color::Black, 0.3f));
    // The bright tip marks the fill's end, and it is only added when the fill is wider than the
    // tip so it never pokes left of the bar.
    if (w > 2.f) addRect(va, left + w - 2.f, top, 2.f, height, sf::Color(255, 255, 255, 200));
    // k = 1, 2, 3 puts ticks at quarters of the bar, at x = 24 + 59k.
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
    // Clamping keeps the mark on the track even if the flight share runs outside 0 to 1. A share
    // of 0.5 puts the mark at x = 660.
    float share = std::clamp(doomsdayFlightShare(d), 0.f, 1.f);
    float x = left + (right - left) * share;
    sf::VertexArray va(sf::Triangles);
    addRect(va, left, y - 2.f, right - left, 4.f, sf::Color(60, 50, 100, 220));
    // The flown part runs from the track's start to the mark, so it has zero width when the flight
    // begins.
    addRect(va, left, y - 2.f, x - left, 4.f, sf::Color(150, 230, 255));
    // Five ticks split the track into sixths.
    for (int k = 1; k < 6; ++k) addRect(va, left + (right - left) * float(k) / 6.f - 0.5f, y - 5.f, 1.f, 10.f, sf::Color(120, 110, 170));
    float pulse = 0.7f + 0.3f * std::sin(time * 5.f);
    // The pulse runs from 0.4 to 1, so the end glow's alpha swings between 64 and 160.
    addGlow(va, {right, y}, 14.f, sf::Color(255, 60, 60, int(160 * pulse)), sf::Color(255, 60, 60, 0), 16);
    addStar(va, {right, y}, 9.f, 3.5f, 4, 0.f, sf::Color(255, 90, 80));
    sf::Color mark = d.look == DoomsdayLook::Divine ? rainbowColour(time) : sf::Color(255, 220, 60);
    addGlow(va, {x, y}, 13.f, withAlpha(mark, 150), withAlpha(mark, 0), 16);
    // The dark disc is 1.5 pixels wider than the coloured one, leaving an outline around the mark.
    addDisc(va, {x, y}, 7.f, sf::Color(20, 10, 40), 16);
    addDisc(va, {x, y}, 5.5f, mark, 16);
    target.draw(va);
    drawStageText(scene, target, "FLIGHT", 14, {(left + right) / 2.f, 28.f}, sf::Color(220, 240, 255));
}

// The fight: the player's hearts (as the play display draws them) and the
// rival's damage, eight pips under the title.
void drawFightDisplay(sf::RenderTarget& target, const DoomsdayState& d) {
    sf::VertexArray va(sf::Triangles);
    // There are always five heart slots, and a slot is red while its index is below fightHearts. A
    // count above 5 still shows five, and a count of 0 or less shows all grey.
    for (int i = 0; i < 5; ++i) {
        sf::Vector2f at(30.f + 28.f * float(i), 28.f);
        addDisc(va, at, 12.f, sf::Color::White, 30);
        addDisc(va, at, 10.f, i < d.fightHearts ? sf::Color(240, 50, 70) : sf::Color(80, 80, 90), 30);
    }
    const float pip = 24.f, gap = 6.f, top = 54.f;
    // The row of eight pips and seven gaps is 234 pixels wide, so left = 400 - 117 = 283 centres
    // it on the screen.
    float left = 400.f - (8.f * pip + 7.f * gap) / 2.f;
    for (int i = 0; i < 8; ++i) {
        float x = left + float(i) * (pip + gap);
        bool hit = i < d.rivalHits;
        sf::Color edge = hit ? sf::Color(255, 235, 170) : sf::Color(120, 100, 140);
        // Each pip is a slanted quad leaning right. The outline quad is a pixel or more larger on
        // every side than the inner quad drawn over it.
        rounddraw::addQuad(va, {x + 4.f, top - 1.f}, {x + pip + 5.f, top - 1.f}, {x + pip + 1.f, top + 13.f},
                           {x - 1.f, top + 13.f}, edge, edge, edge, edge);
        sf::Color in = hit ? sf::Color(255, 120, 40) : sf::Color(35, 25, 50);
        sf::Color inTop = hit ? sf::Color(255, 210, 90) : in;
        rounddraw::addQuad(va, {x + 5.f, top + 1.f}, {x + pip + 2.5f, top + 1.f}, {x + pip - 0.5f, top + 11.f},
                           {x + 1.5f, top + 11.f}, inTop, inTop, in, in);
        // While rivalProtection is above 0, the newest hit pip glows with alpha 200 *
        // min(protection, 1), fading as protection falls below 1.
        if (hit && i == d.rivalHits - 1 && d.rivalProtection > 0.f)  // the newest pip flares
            addGlow(va, {x + pip / 2.f + 2.f, top + 6.f}, 22.f, sf::Color(255, 230, 150, int(200 * std::min(d.rivalProtection, 1.f))),
                    sf::Color(255, 200, 80, 0), 16);
    }
    target.draw(va);
}

// Dark bands under the texts, so the brightest stars, the galaxy or the
// planet's rings never show through them: the top bar (the player flies
// below it) and, under the help, a band at the bottom (drawn under the
// cast: he flies over it, under the help).
const sf::Color kBand(8, 5, 22, 200);

void drawTopBar(sf::RenderTarget& target) {
    const float bottom = kDoomTopBarBottom;
    sf::VertexArray va(sf::Triangles);
    // The band is solid down to 6 pixels above kDoomTopBarBottom, and the next quad fades it to
    // clear over those last 6 pixels.
    addRect(va, 0.f, 0.f, 800.f, bottom - 6.f, kBand);
    rounddraw::addQuad(va, {0.f, bottom - 6.f}, {800.f, bottom - 6.f}, {800.f, bottom}, {0.f, bottom}, kBand, kBand,
                       withAlpha(kBand, 0), withAlpha(kBand, 0));
    // A 1-pixel gold line is split at x = 400 into two halves. Each half is alpha 90 at the centre
    // and 0 at the screen edge.
    rounddraw::addQuad(va, {0.f, bottom - 6.f}, {400.f, bottom - 6.f}, {400.f, bottom - 5.f}, {0.f, bottom - 5.f},
                       sf::Color(255, 210, 110, 0), sf::Color(255, 210, 110, 90), sf::Color(255, 210, 110, 90),
                       sf::Color(255, 210, 110, 0));
    rounddraw::addQuad(va, {400.f, bottom - 6.f}, {800.f, bottom - 6.f}, {800.f, bottom - 5.f}, {400.f, bottom - 5.f},
                       sf::Color(255, 210, 110, 90), sf::Color(255, 210, 110, 0), sf::Color(255, 210, 110, 0),
                       sf::Color(255, 210, 110, 90));
    target.draw(va);
}

void drawLine(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d) {
    // Nothing is drawn once the line's time has run out or when there is no text.
    if (d.lineTime <= 0.f || d.line.empty()) return;
    // The line fades over its last 0.3 seconds. For example, lineTime 0.15 gives half opacity, and
    // anything above 0.3 is full.
    float fade = std::clamp(d.lineTime / 0.3f, 0.f, 1.f);
    // Rows are counted by newlines, so "a\nb" is 2 rows and gives a band 22 + 60 = 82 pixels high,
    // centred on y = 506.
    int lines = 1 + int(std::count(d.line.begin(), d.line.end(), '\n'));
    float height = 22.f + 30.f * float(lines), middle = 506.f;
    sf::VertexArray va(sf::Triangles);
    sf::Color band(8, 4, 24, int(185 * fade)), clear(8, 4, 24, 0);
    float top = middle - height / 2.f, bottom = middle + height / 2.f;
    // The band is solid from x = 120 to 680 and fades to clear towards both screen edges.
    rounddraw::addQuad(va, {0, top}, {120, top}, {120, bottom}, {0, bottom}, clear, band, band, clear);
    addRect(va, 120, top, 560, height, band);
    rounddraw::addQuad(va, {680, top}, {800, top}, {800, bottom}, {680, bottom}, band, clear, clear, band);
    sf::Color edge(255, 210, 110, int(150 * fade)), edgeClear(255, 210, 110, 0);
    // Gold rules run along the band's top and bottom. They are brightest at x = 400 and fade out
    // by x = 100 and x = 700.
    for (float y : {top, bottom - 2.f}) {
        rounddraw::addQuad(va, {100, y}, {400, y}, {400, y + 2}, {100, y + 2}, edgeClear, edge, edge, edgeClear);
        rounddraw::addQuad(va, {400, y}, {700, y}, {700, y + 2}, {400, y + 2}, edge, edgeClear, edgeClear, edge);
    }
    target.draw(va);
    // The text's alpha follows the same fade as the band.
    drawStageText(scene, target, d.line, 22, {400.f, middle - 3.f}, sf::Color(255, 242, 215, int(255 * fade)));
}

}  // namespace

namespace doomdraw {

// The screen's edges pulse red while the Divine energy runs low.
void drawLowEnergyEdge(sf::RenderTarget& target, const DoomsdayState& d, float time) {
    // urgency is 0 at energy 25 and 1 at energy 0. Negative energy is clamped so urgency never
    // exceeds 1. At energy 0 the alpha swings between 13 and 130, and at energy 25 between 6 and
    // 60.
    float urgency = 1.f - std::max(d.energy, 0.f) / 25.f;
    int alpha = int((60.f + 70.f * urgency) * (0.55f + 0.45f * std::sin(time * 7.f)));
    sf::Color edge(255, 30, 40, alpha), clear(255, 30, 40, 0);
    const float w = 70.f;
    sf::VertexArray va(sf::Triangles);
    // Each of the four trapezoids runs from a screen edge 70 pixels inward, opaque on its outer
    // side and clear on its inner side. Together they go round the screen clockwise and meet on
    // the diagonals.
    rounddraw::addQuad(va, {0, 0}, {800, 0}, {800 - w, w}, {w, w}, edge, edge, clear, clear);
    rounddraw::addQuad(va, {800, 0}, {800, 600}, {800 - w, 600 - w}, {800 - w, w}, edge, edge, clear, clear);
    rounddraw::addQuad(va, {800, 600}, {0, 600}, {w, 600 - w}, {800 - w, 600 - w}, edge, edge, clear, clear);
    rounddraw::addQuad(va, {0, 600}, {0, 0}, {w, w}, {w, 600 - w}, edge, edge, clear, clear);
    target.draw(va);
}

void drawHelpBand(sf::RenderTarget& target, const DoomsdayState& d) {
    // The band is skipped when doomsdayHelp(d) returns nothing. Otherwise it fades in over 10
    // pixels above y = 548 and is solid to the bottom, where the help text is drawn at y = 574.
    if (doomsdayHelp(d).empty()) return;
    const float top = 548.f;
    sf::VertexArray va(sf::Triangles);
    rounddraw::addQuad(va, {0.f, top - 10.f}, {800.f, top - 10.f}, {800.f, top}, {0.f, top}, withAlpha(kBand, 0),
                       withAlpha(kBand, 0), kBand, kBand);
    addRect(va, 0.f, top, 800.f, 600.f - top, kBand);
    target.draw(va);
}

void drawDoomsdayDisplay(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time) {
    std::string title = doomsdayTitle(d);
    // The comparisons rely on the order of the phase values: everything up to DoomFlight, plus the
    // fight, gets the top bar.
    if (d.phase <= DoomFlight || d.phase == DoomFight) drawTopBar(target);
    if (d.phase == DoomIntro) {
        // The zone's name fills the screen as the player flies in.
        float a = std::clamp(d.phaseTime / 0.5f, 0.f, 1.f) * std::clamp((2.8f - d.phaseTime) / 0.6f, 0.f, 1.f);
        drawStageText(scene, target, "DOOMSDAY ZONE", 60, {400.f, 250.f}, sf::Color(255, 215, 110, int(255 * a)));
        drawStageText(scene, target, "THE LAST FLIGHT", 22, {400.f, 312.f}, sf::Color(220, 200, 255, int(230 * a)));
    }
    if (d.phase <= DoomFlight) {
        // The large title appears only in the flight itself and falls back to the zone's name when
        // the title is empty. The bars are also drawn in the earlier phases.
        if (d.phase == DoomFlight) drawStageText(scene, target, title.empty() ? "DOOMSDAY ZONE" : title, 28, {400.f, 34.f},
                                                 sf::Color(255, 215, 110));
        drawEnergyBar(scene, target, d, time);
        drawProgress(scene, target, d, time);
    } else if (!title.empty()) {
        drawStageText(scene, target, title, 22, {400.f, 30.f}, sf::Color(255, 210, 90));
    }
    if (d.phase == DoomFight) drawFightDisplay(target, d);
    // The dialogue line and then the help are drawn last, over the bars and the fight display.
    drawLine(scene, target, d);
    std::string help = doomsdayHelp(d, scene.world.keyNames);
    if (!help.empty()) drawStageText(scene, target, help, 16, {400.f, 574.f}, sf::Color(215, 215, 250));
}

}  // namespace doomdraw
