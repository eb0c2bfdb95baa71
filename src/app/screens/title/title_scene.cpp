/*
 * Draws the animated title screen from a single time value: the seconds read from the game state's
 * animation clock. drawTitleScene reads that clock once and hands the same t to the backdrop, the
 * running character and the title letters, so every part moves in step. The backdrop puts the sky,
 * two rows of hills, the soil and the grass into one triangle list and draws it without blending.
 * Its sky colours come from titleSkyAt, which cross-fades between the first world's zones. Text is
 * drawn only when the font has loaded, and each text size is gathered into a glyph batch drawn by
 * one drawGlyphBatch call.
 */
#include "app/installed_mods.h"
#include "app/screens/title/title_scene.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <cmath>

#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/text_util.h"
#include "app/version.h"
#include "game/draw/character_eyes.h"
#include "game/draw/character_shape.h"
#include "game/draw/glyph_batch.h"
#include "game/cast/zones.h"

namespace {

// The y where the ground begins on the 800x600 layout: the sky quad ends here, the hills fill down
// to it and the soil starts from it.
constexpr float kGroundTop = 520.f;

// Blends each channel, alpha included, linearly from a (f = 0) to b (f = 1), truncating through
// the Uint8 cast; for example, channel 0 towards 200 at f = 0.5 gives 100.
sf::Color mix(sf::Color a, sf::Color b, float f) {
    auto lerp = [f](sf::Uint8 x, sf::Uint8 y) { return sf::Uint8(float(x) + (float(y) - float(x)) * f); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// The sky, the hills and the ground are opaque and go out in one draw
// without blending: a software renderer pays for every draw and does
// unblended pixels at a fraction of the cost.
void addQuad(sf::VertexArray& va, sf::FloatRect r, sf::Color top, sf::Color bottom) {
    sf::Vertex a({r.left, r.top}, top), b({r.left + r.width, r.top}, top);
    sf::Vertex c({r.left + r.width, r.top + r.height}, bottom), d({r.left, r.top + r.height}, bottom);
    // The quad is two triangles, a-b-c and a-c-d; the top edge gets `top` and the bottom edge
    // `bottom`, so the colours interpolate into a vertical gradient.
    for (const sf::Vertex& v : {a, b, c, a, c, d}) va.append(v);
}

// Two rows of rolling hills drifting at different speeds, down to the ground.
void addHills(sf::VertexArray& va, float t) {
    const sf::Color rows[2] = {sf::Color(70, 150, 90), sf::Color(50, 125, 70)};
    for (int row = 0; row < 2; ++row) {
        // The back row moves slower (8 px/s) and sits higher (base 470) than the front row (20
        // px/s, base 500), which gives parallax. The front row is appended second, so it covers
        // the back one.
        float speed = row == 0 ? 8.f : 20.f;
        float base = row == 0 ? 470.f : 500.f;
        auto height = [&](int x) {
            // Sampling at x + t*speed makes a crest seen at x now show up at a smaller x later, so
            // the hills slide left as t grows.
            float fx = float(x) + t * speed;
            // Two sines with amplitudes 30 and 14 keep the edge within base ± 44, so 426..514 for
            // the back row. The soil quad, drawn after, covers anything that falls below
            // kGroundTop.
            return base - 30.f * std::sin(fx / (row == 0 ? 130.f : 90.f)) - 14.f * std::sin(fx / 47.f + float(row));
        };
        // 80 strips, each 10 px wide; each strip computes both of its edge heights, so
        // neighbouring strips share an edge and join without gaps.
        for (int x = 0; x < 800; x += 10) {
            sf::Vertex topLeft({float(x), height(x)}, rows[row]), topRight({float(x + 10), height(x + 10)}, rows[row]);
            sf::Vertex bottomLeft({float(x), kGroundTop}, rows[row]), bottomRight({float(x + 10), kGroundTop}, rows[row]);
            for (const sf::Vertex& v : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}) va.append(v);
        }
    }
}

void drawBackdrop(sf::RenderTarget& target, const SkyColours& sky, float t) {
    sf::VertexArray va(sf::Triangles);
    // With BlendNone every later quad overwrites the earlier ones, so the order is sky, hills,
    // soil, then the grass strip at 518..528, which overlaps the top of the soil.
    addQuad(va, {0.f, 0.f, 800.f, kGroundTop}, sky.top, sky.bottom);
    addHills(va, t);
    addQuad(va, {0.f, kGroundTop, 800.f, 600.f - kGroundTop}, sf::Color(150, 105, 60), sf::Color(150, 105, 60));
    addQuad(va, {0.f, 518.f, 800.f, 10.f}, sf::Color(90, 200, 80), sf::Color(90, 200, 80));
    target.draw(va, sf::RenderStates(sf::BlendNone));
}

void drawRunner(const GameState& gs, sf::RenderTarget& target, float t) {
    const float radius = 25.f;
    // The runner moves at 180 px/s from x = -100 to x = 900, then wraps; this takes 1000/180 ≈ 5.6
    // s, and it enters and leaves off screen.
    float x = std::fmod(t * 180.f, 1000.f) - 100.f;
    // |sin 5t| * 18 lifts the runner 0..18 px above the grass top at 518, once every π/5 ≈ 0.63 s.
    float hop = std::fabs(std::sin(t * 5.f)) * 18.f;
    drawCharacterShape(target, gs.world.progress.world, gs.world.progress.character, {x, 518.f - radius - hop},
                       radius, x / radius);
    drawCharacterEyes(target, {x, 518.f - radius - hop}, radius, {180.f, 0.f}, t,
                      characterPoints(gs.world.progress.world, gs.world.progress.character));
}

// Three sines 2π/3 apart (2.094, 4.189), each mapped into 80..255 so the colours stay light. For
// example, phase 0 gives (167, 243, 91).
sf::Color rainbow(float phase) {
    float r = 0.5f + 0.5f * std::sin(phase);
    float g = 0.5f + 0.5f * std::sin(phase + 2.094f);
    float b = 0.5f + 0.5f * std::sin(phase + 4.189f);
    return {sf::Uint8(80 + 175 * r), sf::Uint8(80 + 175 * g), sf::Uint8(80 + 175 * b)};
}

// The big rainbow letters, each on its own wave, in two draws.
void drawTitleLetters(const GameState& gs, sf::RenderTarget& target, float t) {
    const std::string title = "ZELKLAND";
    GlyphBatch letters{gs.font, 78, 5.f};
    float width = 0.f;
    // Adds up the advances at size 78 with outline 5, the same arguments the loop uses, so the
    // word is centred on x = 400.
    for (char c : title) width += gs.font.getGlyph(sf::Uint32(c), letters.size, false, 5.f).advance;
    float x = 400.f - width / 2.f;
    for (size_t i = 0; i < title.size(); ++i) {
        // Each letter bobs ±10 px around y = 40, and each is 0.6 rad behind the one before it, so
        // a wave runs along the word.
        sf::Vector2f pen(x, 40.f + 10.f * std::sin(t * 3.f + float(i) * 0.6f));
        pen.y += float(letters.size);  // sf::Text's pen stands on the line, a size below its position
        addGlyph(letters, sf::Uint32(title[i]), pen, rainbow(t * 2.f + float(i) * 0.7f), sf::Color(20, 10, 50));
        x += gs.font.getGlyph(sf::Uint32(title[i]), letters.size, false, 5.f).advance;
    }
    drawGlyphBatch(letters, target);
}

// The line under the title, and the achievements and version at the foot,
// each size in one glyph batch (two draws).
void drawTitleTexts(const GameState& gs, sf::RenderTarget& target) {
    GlyphBatch subtitle{gs.font, 22, 2.f};
    const std::string tagline = "Collect the Secret Stones - save every zone!";
    sf::FloatRect tb = sf::Text(tagline, gs.font, 22).getLocalBounds();
    // Centres the tagline on (400, 168) using the sf::Text bounds, whose left and top offsets are
    // subtracted. The position is rounded to whole pixels, and +22 moves the pen to the baseline.
    sf::Vector2f pen(std::round(400.f - tb.width / 2.f - tb.left), std::round(168.f - tb.height / 2.f - tb.top) + 22.f);
    addGlyphLine(subtitle, tagline, pen, sf::Color::White, sf::Color(20, 10, 50));
    drawGlyphBatch(subtitle, target);

    GlyphBatch foot{gs.font, 16, 2.f};
    std::string line = "Achievements " + std::to_string(unlockedCount(gs.achievements)) + "/" +
                       std::to_string(kAchievementCount);
    // The mods count is appended only when at least one mod is enabled.
    if (enabledModCount(gs) > 0) line += "     Mods on: " + std::to_string(enabledModCount(gs));
    sf::FloatRect lb = sf::Text(line, gs.font, 16).getLocalBounds();
    pen = {std::round(400.f - lb.width / 2.f - lb.left), std::round(580.f - lb.height / 2.f - lb.top) + 16.f};
    addGlyphLine(foot, line, pen, sf::Color(255, 230, 140), sf::Color::Black);
    const std::string version = titleVersion();
    sf::FloatRect vb = sf::Text(version, gs.font, 16).getLocalBounds();
    // The version is right-aligned 10 px from the right edge, with its bottom 8 px above the
    // bottom edge.
    pen = {800.f - vb.width - vb.left - 10.f, 600.f - vb.height - vb.top - 8.f + 16.f};
    addGlyphLine(foot, version, pen, sf::Color(220, 220, 240), sf::Color::Transparent);  // no outline
    drawGlyphBatch(foot, target);
}

}  // namespace

SkyColours titleSkyAt(float t) {
    // Each zone shows for a 7 s period, cycling through 5 zones. Because % keeps the sign, a
    // negative t is corrected; for example, t = -1 gives floor = -1, then -1, then 4.
    int a = int(std::floor(t / 7.f)) % 5;
    if (a < 0) a += 5;
    int b = (a + 1) % 5;
    float period = t / 7.f;
    // The blend stays 0 for the first 75% of each period and ramps to 1 over the last 1.75 s. For
    // example, t = 6.3 gives a fraction of 0.9 and a blend of 0.6. The next period starts on b
    // with a blend of 0, so the colour never jumps.
    float blend = std::clamp((period - std::floor(period) - 0.75f) / 0.25f, 0.f, 1.f);
    return {mix(zoneAt(0, a).skyTop, zoneAt(0, b).skyTop, blend),
            mix(zoneAt(0, a).skyBottom, zoneAt(0, b).skyBottom, blend)};
}

void drawTitleScene(const GameState& gs, sf::RenderTarget& target) {
    float t = gs.animationClock.getElapsedTime().asSeconds();
    drawBackdrop(target, titleSkyAt(t), t);
    drawRunner(gs, target, t);
    // The backdrop and runner need no font; without one, only the text is skipped.
    if (!gs.fontLoaded) return;
    drawTitleLetters(gs, target, t);
    drawTitleTexts(gs, target);
}
