/*
 * Draws the conversation screen entirely from TrueZelkState. It paints a white page, rising and
 * drifting sparkles, and the crystal. When the font has loaded it adds the heading, the current
 * line revealed up to shownChars, and a prompt. Finally it lays a white cover over everything: the
 * cover clears during the first 1.2 s and closes again during the leaving fade. Every motion is
 * driven by tz.timer, which enterTrueZelk resets, so the animation starts fresh on each visit.
 */
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>
#include <cmath>

#include "app/game_state.h"
#include "app/text_util.h"
#include "app/screens/true_zelk.h"

namespace {

void drawSparkles(sf::RenderTarget& target, float t) {
    // A 4-point circle is a diamond; setting the origin at its centre makes the scale grow around
    // the middle.
    sf::CircleShape spark(3.f, 4);
    spark.setOrigin(3.f, 3.f);
    for (int i = 0; i < 40; ++i) {
        float fi = float(i);
        // Sparkles start spread by i*97 and drift right at 12..28 px/s, set by i % 5 (i = 3 gives
        // 24). They wrap every 820 px, shifted by -10 so they cross both edges off screen.
        float x = std::fmod(fi * 97.f + t * (12.f + float(i % 5) * 4.f), 820.f) - 10.f;
        // Sparkles rise at 18..36 px/s, set by i % 7, wrapping over 620 px. Because fmod keeps the
        // sign of a negative value, 620 is added back.
        float y = std::fmod(fi * 53.f + 600.f - t * (18.f + float(i % 7) * 3.f), 620.f);
        if (y < 0.f) y += 620.f;
        // glow runs 0..1, giving a scale of 0.6..1.6 and an alpha of 60..160.
        float glow = 0.5f + 0.5f * std::sin(t * 2.f + fi);
        spark.setPosition(x, y);
        spark.setScale(0.6f + glow, 0.6f + glow);
        spark.setFillColor(sf::Color(200, 210, 255, sf::Uint8(60 + 100 * glow)));
        target.draw(spark);
    }
}

void drawCrystal(sf::RenderTarget& target, float t) {
    sf::Vector2f centre(400.f, 215.f + 6.f * std::sin(t * 1.3f));
    // The largest halo is drawn first so the smaller, denser ones stack on top. Radii are 58..112
    // ± 4, and alpha rises from 22 (ring 4) to 40 (ring 1).
    for (int ring = 4; ring >= 1; --ring) {
        float r = 40.f + 18.f * float(ring) + 4.f * std::sin(t * 2.f + float(ring));
        sf::CircleShape halo(r, 40);
        halo.setOrigin(r, r);
        halo.setPosition(centre);
        halo.setFillColor(sf::Color(255, 225, 150, sf::Uint8(22 + 6 * (4 - ring))));
        target.draw(halo);
    }
    // A tall cut gem: six facets around a long vertical axis.
    sf::ConvexShape body(6);
    // The points go around the outline in order, from 78 px above the centre to 82 px below it.
    body.setPoint(0, {0.f, -78.f});
    body.setPoint(1, {34.f, -30.f});
    body.setPoint(2, {26.f, 40.f});
    body.setPoint(3, {0.f, 82.f});
    body.setPoint(4, {-26.f, 40.f});
    body.setPoint(5, {-34.f, -30.f});
    body.setPosition(centre);
    body.setFillColor(sf::Color(235, 245, 255));
    body.setOutlineThickness(3.f);
    body.setOutlineColor(sf::Color(200, 150, 50));
    target.draw(body);
    // A narrow, translucent inner facet shares the body's top and bottom points.
    sf::ConvexShape facet(4);
    facet.setPoint(0, {0.f, -78.f});
    facet.setPoint(1, {12.f, -10.f});
    facet.setPoint(2, {0.f, 82.f});
    facet.setPoint(3, {-12.f, -10.f});
    facet.setPosition(centre);
    facet.setFillColor(sf::Color(190, 215, 255, 200));
    target.draw(facet);
    sf::CircleShape eye(5.f);
    eye.setOrigin(5.f, 5.f);
    eye.setFillColor(sf::Color(200, 150, 50));
    eye.setPosition(centre + sf::Vector2f(0.f, -20.f));
    target.draw(eye);
}

}  // namespace

void drawTrueZelk(const GameState& gs, sf::RenderTarget& target) {
    const TrueZelkState& tz = gs.trueZelk;
    sf::RectangleShape white({kScreenWidth, kScreenHeight});
    white.setFillColor(sf::Color::White);
    target.draw(white);
    drawSparkles(target, tz.timer);
    float appear = std::clamp(tz.timer / 2.6f, 0.f, 1.f);
    // The crystal shows once the timer passes 0.05 * 2.6 = 0.13 s.
    if (appear > 0.05f) drawCrystal(target, tz.timer);
    if (gs.fontLoaded) {
        target.draw(centredText(gs.font, "THE TRUE ZELK", 34, {400.f, 60.f}, sf::Color(200, 150, 50)));
        if (tz.lineIndex >= 0) {
            const std::string& line = trueZelkLine(tz.lineIndex);
            // Wrap the whole line first so words never jump while it types itself.
            std::string wrapped = wrapText(gs.font, line, 22, 640.f);
            // A negative shownChars shows nothing, and a count past the end shows the whole
            // wrapped line.
            size_t count = std::min(wrapped.size(), size_t(std::max(0.f, tz.shownChars)));
            std::string shown = wrapped.substr(0, count);
            sf::Text text(shown, gs.font, 22);
            text.setFillColor(sf::Color(60, 50, 40));
            text.setPosition(80.f, 370.f);
            target.draw(text);
        }
        target.draw(centredText(gs.font, "Enter / click", 16, {400.f, 565.f},
                                sf::Color(150, 140, 120)));
    }
    // Opening from white and closing into white.
    float cover = tz.fade >= 0.f ? std::clamp(tz.fade / 2.f, 0.f, 1.f)
                                 : std::clamp(1.f - tz.timer / 1.2f, 0.f, 1.f);
    // When nothing is covered, the second full-screen draw is skipped.
    if (cover > 0.f) {
        white.setFillColor(sf::Color(255, 255, 255, sf::Uint8(255 * cover)));
        target.draw(white);
    }
}
