// The play screen: the round picture with its gems, bubbles and objects,
// and over it the play display (gem counter, hearts, message and dialogue
// lines) in screen coordinates.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <cmath>
#include <string>

#include "game/draw/play_display.h"
#include "game/draw/objects_draw.h"
#include "game/draw/play_scene.h"
#include "game/draw/draw_round.h"
#include "game/draw/draw_round_util.h"
#include "game/round/gems_air.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"
#include "game/boss/boss.h"
#include "game/cast/zones.h"

using namespace rounddraw;

namespace {

// Shared by the gems in the course and the counter icon, so the two always match.
const sf::Color kGemFill(90, 230, 255);
const sf::Color kGemEdge(230, 255, 255);

// True when something reaching margin units either side of x overlaps the visible range.
bool visible(XRange r, float x, float margin) { return x + margin >= r.left && x - margin <= r.right; }

// Text with its centre (horizontally) and the middle of its first line at
// `at`; each line of a several-line text is centred on its own.
void drawCentredText(sf::RenderTarget& t, const PlayScene& scene, const std::string& text, unsigned size,
                     sf::Vector2f at, sf::Color fill, float scale = 1.f) {
    // Lines step down by the font's line spacing for this size, scaled like the glyphs.
    float lineHeight = (*scene.font).getLineSpacing(size) * scale;
    size_t start = 0;
    float y = at.y;
    // With start <= size, text ending in a newline still yields a final empty line; the loop stops
    // once find finds no further newline.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Each line is decoded from UTF-8, so non-ASCII characters show correctly.
        sf::Text s(sf::String::fromUtf8(line.begin(), line.end()), (*scene.font), size);
        s.setFillColor(fill);
        s.setOutlineColor(sf::Color(0, 0, 0, 200));
        s.setOutlineThickness(2.f);
        sf::FloatRect b = s.getLocalBounds();
        // The origin is in unscaled local coordinates: x at the middle of the glyph bounds, y at
        // 0.6 of the character size, roughly the middle of a line, so scaling grows the text
        // around at.
        s.setOrigin(b.left + b.width / 2.f, float(size) * 0.6f);
        s.setScale(scale, scale);
        s.setPosition(at.x, y);
        t.draw(s);
        if (end == std::string::npos) break;
        y += lineHeight;
        start = end + 1;
    }
}

// Gems turn slowly so that a row of them glitters.
void drawGems(sf::RenderTarget& t, const PlayScene& scene) {
    XRange r = visibleX(t.getView(), 20.f);
    sf::CircleShape gem(10.f, 4);
    gem.setOrigin(10.f, 10.f);
    gem.setFillColor(kGemFill);
    gem.setOutlineColor(kGemEdge);
    gem.setOutlineThickness(1.5f);
    sf::CircleShape shine(2.5f, 8);
    shine.setOrigin(2.5f, 2.5f);
    shine.setFillColor(sf::Color(255, 255, 255, 220));
    float time = scene.world.player.playTime;
    for (const Gem& g : scene.world.round.gemList) {
        if (g.collected || !visible(r, g.position.x, 12.f)) continue;
        // turn runs from 0.45 to 1, and the x-based phase staggers neighbouring gems; the drawn
        // width then swings between 0.36 and 0.8 of the shape.
        float turn = 0.45f + 0.55f * std::fabs(std::cos(time * 2.4f + g.position.x * 0.013f));
        gem.setScale(0.8f * turn, 1.15f);
        gem.setPosition(g.position);
        t.draw(gem);
        // The shine moves toward the centre as the gem narrows.
        shine.setPosition(g.position.x - 2.f * turn, g.position.y - 4.f);
        t.draw(shine);
    }
}

void drawBubbles(sf::RenderTarget& t, const PlayScene& scene) {
    XRange r = visibleX(t.getView(), 20.f);
    sf::CircleShape bubble;
    bubble.setFillColor(sf::Color(200, 240, 255, 70));
    bubble.setOutlineColor(sf::Color(235, 250, 255, 210));
    bubble.setOutlineThickness(1.5f);
    sf::CircleShape glint(2.f, 8);
    glint.setOrigin(2.f, 2.f);
    glint.setFillColor(sf::Color(255, 255, 255, 230));
    for (const Bubble& b : scene.world.round.bubbles) {
        if (!visible(r, b.position.x, 20.f)) continue;
        // Grows out of the vent, full size once it can be breathed.
        float radius = 3.f + 6.f * std::min(b.age / 1.2f, 1.f);
        bubble.setRadius(radius);
        // The origin is reset on every bubble because the radius changes from one to the next.
        bubble.setOrigin(radius, radius);
        bubble.setPosition(b.position);
        t.draw(bubble);
        glint.setPosition(b.position.x - radius * 0.4f, b.position.y - radius * 0.4f);
        t.draw(glint);
    }
}

// The drowning countdown and "GASP!" over the player's head.
void drawBreath(sf::RenderTarget& t, const PlayScene& scene) {
    if (!(scene.font != nullptr)) return;
    const RoundState& r = scene.world.round;
    sf::Vector2f at = scene.world.player.body.position;
    float top = at.y - scene.world.player.body.radius;
    // The countdown is hidden while placing; both its number and its scale come from the remaining
    // air.
    if (!scene.placing && r.air < kDrowningAir)
        drawCentredText(t, scene, std::to_string(drowningNumber(r.air)), 30, {at.x, top - 22.f},
                        sf::Color(255, 255, 255), drowningScale(r.air));
    if (r.gaspTime > 0.f)
        drawCentredText(t, scene, "GASP!", 18, {at.x, top - (r.air < kDrowningAir ? 52.f : 22.f)},
                        sf::Color(200, 240, 255));
}

void drawGemCounter(sf::RenderTarget& t, const PlayScene& scene) {
    sf::CircleShape diamond(9.f, 4);
    diamond.setOrigin(9.f, 9.f);
    diamond.setScale(0.8f, 1.15f);
    diamond.setPosition(22.f, 22.f);
    diamond.setFillColor(kGemFill);
    diamond.setOutlineColor(kGemEdge);
    diamond.setOutlineThickness(2.f);
    t.draw(diamond);
    // The diamond is drawn even without a font; only the number needs it.
    if (!(scene.font != nullptr)) return;
    sf::Text count(std::to_string(scene.world.round.gems), (*scene.font), 22);
    count.setPosition(38.f, 8.f);
    count.setFillColor(sf::Color::White);
    count.setOutlineColor(sf::Color(0, 0, 0, 200));
    count.setOutlineThickness(2.f);
    t.draw(count);
}

// Hidden only in round 1 of an open-land zone at full hearts.
bool heartsShown(const RoundState& r) {
    // Hearts are hidden only when all three hold: round 1, 3 or more hearts, and a zone of style
    // StyleLand.
    return r.round != 1 || r.hearts < 3 || zoneAt(r.world, r.zone).style != StyleLand;
}

void drawHearts(sf::RenderTarget& t, const PlayScene& scene) {
    const RoundState& r = scene.world.round;
    if (!heartsShown(r)) return;
    sf::CircleShape heart(10.f, 30);
    heart.setOrigin(10.f, 10.f);
    heart.setOutlineThickness(2.f);
    heart.setOutlineColor(sf::Color(255, 255, 255));
    for (int i = 0; i < 3; ++i) {
        // Hearts run leftwards from x = 770 in steps of 28, so the filled ones are the first
        // r.hearts counted from the right.
        heart.setPosition(770.f - 28.f * float(i), 25.f);
        heart.setFillColor(i < r.hearts ? sf::Color(240, 50, 70) : sf::Color(80, 80, 90));
        t.draw(heart);
    }
}

void drawPlayDisplay(sf::RenderTarget& t, const PlayScene& scene) {
    drawGemCounter(t, scene);
    drawHearts(t, scene);
    const RoundState& r = scene.world.round;
    // Message and dialogue are both centred at x = 400, the message at y 40 and the dialogue below
    // it at 70, and each is drawn only while its timer runs and its text is not empty.
    if ((scene.font != nullptr) && r.messageTime > 0.f && !r.messageText.empty())
        drawCentredText(t, scene, r.messageText, 24, {400.f, 40.f}, sf::Color(255, 255, 255));
    if ((scene.font != nullptr) && r.dialogueTime > 0.f && !r.dialogueText.empty())
        drawCentredText(t, scene, r.dialogueText, 20, {400.f, 70.f}, sf::Color(255, 235, 190));
    drawBossDisplay(scene, t);
    drawFormPanel(scene, t);
}

}  // namespace

// Each layer covers the ones before it, so the order fixes the stacking: background in screen
// space, course layers from ground to water in the camera view, then overlays in screen space.
void drawPlayScreen(const PlayScene& scene, sf::RenderTarget& target) {
    sf::View previous = target.getView();
    sf::View screen = screenView(scene.view);
    target.setView(screen);
    drawRoundBackground(target, scene);
    target.setView(scene.view);
    drawRoundGround(target, scene);
    drawCourseHazards(scene, target);
    drawRoundCourseObjects(target, scene);
    drawGems(target, scene);
    drawObjects(scene, target);
    drawBoss(scene, target);
    drawGhosts(scene, target);  // under the player's own character, who is the one to follow
    drawRoundPlayer(target, scene);
    drawParticles(scene, target);
    // Water goes after the player and particles so that it lies over them, and bubbles and the
    // breath count go over the water.
    drawRoundWater(target, scene);
    drawBubbles(target, scene);
    drawBreath(target, scene);
    target.setView(screen);
    drawGhostMarkers(scene, target);
    drawPlayDisplay(target, scene);
    drawLobbyLine(scene, target);
    if (scene.placing) drawDebugPlacingText(scene, target);
    // The caller's view is put back, so drawing the play screen leaves the target's view as it
    // found it.
    target.setView(previous);
}
