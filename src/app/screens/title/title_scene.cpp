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
#include "game/draw/character_eyes.h"
#include "game/draw/character_shape.h"
#include "game/cast/zones.h"

namespace {

sf::Color mix(sf::Color a, sf::Color b, float f) {
    auto lerp = [f](sf::Uint8 x, sf::Uint8 y) { return sf::Uint8(float(x) + (float(y) - float(x)) * f); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

void drawGradient(sf::RenderTarget& target, sf::Color top, sf::Color bottom) {
    sf::VertexArray sky(sf::Quads, 4);
    sky[0] = sf::Vertex({0.f, 0.f}, top);
    sky[1] = sf::Vertex({800.f, 0.f}, top);
    sky[2] = sf::Vertex({kScreenWidth, kScreenHeight}, bottom);
    sky[3] = sf::Vertex({0.f, 600.f}, bottom);
    target.draw(sky);
}

void drawHills(sf::RenderTarget& target, float t) {
    // Two rows of rolling hills drifting at different speeds, then the ground strip.
    const sf::Color rows[2] = {sf::Color(70, 150, 90), sf::Color(50, 125, 70)};
    for (int row = 0; row < 2; ++row) {
        sf::VertexArray hills(sf::TriangleStrip);
        float speed = row == 0 ? 8.f : 20.f;
        float base = row == 0 ? 470.f : 500.f;
        for (int x = 0; x <= 800; x += 10) {
            float fx = float(x) + t * speed;
            float h = base - 30.f * std::sin(fx / (row == 0 ? 130.f : 90.f)) -
                      14.f * std::sin(fx / 47.f + float(row));
            hills.append(sf::Vertex({float(x), h}, rows[row]));
            hills.append(sf::Vertex({float(x), 600.f}, rows[row]));
        }
        target.draw(hills);
    }
    sf::RectangleShape ground({800.f, 80.f});
    ground.setPosition(0.f, 520.f);
    ground.setFillColor(sf::Color(150, 105, 60));
    target.draw(ground);
    sf::RectangleShape edge({800.f, 10.f});
    edge.setPosition(0.f, 518.f);
    edge.setFillColor(sf::Color(90, 200, 80));
    target.draw(edge);
}

void drawRunner(const GameState& gs, sf::RenderTarget& target, float t) {
    const float radius = 25.f;
    float x = std::fmod(t * 180.f, 1000.f) - 100.f;
    float hop = std::fabs(std::sin(t * 5.f)) * 18.f;
    drawCharacterShape(target, gs.world.progress.world, gs.world.progress.character, {x, 518.f - radius - hop},
                       radius, x / radius);
    drawCharacterEyes(target, {x, 518.f - radius - hop}, radius, {180.f, 0.f}, t,
                      characterPoints(gs.world.progress.world, gs.world.progress.character));
}

sf::Color rainbow(float phase) {
    float r = 0.5f + 0.5f * std::sin(phase);
    float g = 0.5f + 0.5f * std::sin(phase + 2.094f);
    float b = 0.5f + 0.5f * std::sin(phase + 4.189f);
    return {sf::Uint8(80 + 175 * r), sf::Uint8(80 + 175 * g), sf::Uint8(80 + 175 * b)};
}

void drawTitleLetters(const GameState& gs, sf::RenderTarget& target, float t) {
    const std::string title = "ZELKLAND";
    const unsigned size = 78;
    float width = 0.f;
    std::vector<float> advances;
    for (char c : title) {
        float a = gs.font.getGlyph(sf::Uint32(c), size, false, 5.f).advance;
        advances.push_back(a);
        width += a;
    }
    float x = 400.f - width / 2.f;
    for (size_t i = 0; i < title.size(); ++i) {
        sf::Text letter(std::string(1, title[i]), gs.font, size);
        letter.setFillColor(rainbow(t * 2.f + float(i) * 0.7f));
        letter.setOutlineColor(sf::Color(20, 10, 50));
        letter.setOutlineThickness(5.f);
        letter.setPosition(x, 40.f + 10.f * std::sin(t * 3.f + float(i) * 0.6f));
        target.draw(letter);
        x += advances[i];
    }
}

void drawTitleTexts(const GameState& gs, sf::RenderTarget& target) {
    sf::Text subtitle = centredText(gs.font, "Collect the Secret Stones - save every zone!", 22,
                                    {400.f, 168.f}, sf::Color::White);
    subtitle.setOutlineColor(sf::Color(20, 10, 50));
    subtitle.setOutlineThickness(2.f);
    target.draw(subtitle);

    std::string line = "Achievements " + std::to_string(unlockedCount(gs.achievements)) + "/" +
                       std::to_string(kAchievementCount);
    if (enabledModCount(gs) > 0) line += "     Mods on: " + std::to_string(enabledModCount(gs));
    sf::Text status = centredText(gs.font, line, 16, {400.f, 580.f}, sf::Color(255, 230, 140));
    status.setOutlineColor(sf::Color::Black);
    status.setOutlineThickness(2.f);
    target.draw(status);

    sf::Text version("v1.1", gs.font, 16);
    version.setFillColor(sf::Color(220, 220, 240));
    sf::FloatRect vb = version.getLocalBounds();
    version.setPosition(800.f - vb.width - vb.left - 10.f, 600.f - vb.height - vb.top - 8.f);
    target.draw(version);
}

}  // namespace

SkyColours titleSkyAt(float t) {
    int a = int(std::floor(t / 7.f)) % 5;
    if (a < 0) a += 5;
    int b = (a + 1) % 5;
    float period = t / 7.f;
    float blend = std::clamp((period - std::floor(period) - 0.75f) / 0.25f, 0.f, 1.f);
    return {mix(zoneAt(0, a).skyTop, zoneAt(0, b).skyTop, blend),
            mix(zoneAt(0, a).skyBottom, zoneAt(0, b).skyBottom, blend)};
}

void drawTitleScene(const GameState& gs, sf::RenderTarget& target) {
    float t = gs.animationClock.getElapsedTime().asSeconds();
    SkyColours sky = titleSkyAt(t);
    drawGradient(target, sky.top, sky.bottom);
    drawHills(target, t);
    drawRunner(gs, target, t);
    if (!gs.fontLoaded) return;
    drawTitleLetters(gs, target, t);
    drawTitleTexts(gs, target);
}
