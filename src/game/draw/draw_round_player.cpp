// The player: the character's circle, blinking while invulnerable, the white
// flicker and closing ring of a form charge, speed streaks, the roller's
// turning decoration and the wings of the winged characters.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/draw/draw_round.h"
#include "game/draw/character_eyes.h"
#include "game/draw/character_shape.h"
#include "game/draw/draw_round_util.h"
#include "game/core/rainbow.h"
#include "game/draw/objects_draw_util.h"
#include "game/forms/forms.h"
#include "game/player/movement.h"
#include "game/cast/zones.h"

using namespace rounddraw;

namespace {

// +1 when the player runs (or last ran) to the right, -1 to the left.
float facing(const PlayScene& scene, bool roller) {
    const PlayerState& p = scene.world.player;
    float run = roller ? p.momentumX : p.lastDirection * scene.world.physics.runSpeed;
    float total = run + p.dashSpeed;
    return total < 0.f ? -1.f : 1.f;
}

void drawSpeedStreaks(sf::RenderTarget& t, const PlayScene& scene, float dir) {
    const PlayerState& p = scene.world.player;
    float run = scene.world.physics.runSpeed;
    if (run <= 0.f || p.horizontalSpeed <= 1.12f * run) return;
    float k = std::min((p.horizontalSpeed - 1.12f * run) / (0.6f * run), 1.f);
    sf::Vector2f c = p.body.position;
    float r = p.body.radius;
    sf::Color white = withAlpha(sf::Color::White, int(90 + 110 * k));
    for (int i = 0; i < 4; ++i) {
        float length = 30.f + 18.f * std::sin(25.f * p.playTime + 1.7f * float(i)) + 30.f * k;
        float y = c.y - 0.55f * r + float(i) * 0.37f * r;
        float back = c.x - dir * (0.5f * r + 4.f * float(i % 2));
        sf::RectangleShape streak({length, 2.f});
        streak.setPosition(dir > 0.f ? back - length : back, y);
        streak.setFillColor(white);
        t.draw(streak);
    }
}

// One wing behind the body, its root at the upper back of the body and its
// feathers reaching backwards. The pictures have the root at the left.
void drawWings(sf::RenderTarget& t, const PlayScene& scene, float dir) {
    if (!scene.wings || !scene.wings->enabled) return;
    const auto& tex = scene.wings->frames[size_t(wingPictureIndex(scene.world.player))];
    if (!tex) return;
    sf::Vector2u size = tex->getSize();
    if (size.x == 0 || size.y == 0) return;
    float r = scene.world.player.body.radius;
    float scale = 2.3f * r / float(size.x);
    sf::Sprite wing(*tex);
    wing.setOrigin(float(size.x) * 0.1f, float(size.y) * 0.5f);
    wing.setScale(-dir * scale, scale);
    sf::Vector2f c = scene.world.player.body.position;
    wing.setPosition(c.x - dir * 0.25f * r, c.y - 0.4f * r);
    t.draw(wing);
}

// The player's body as the circle (or polygon) it is drawn as.
sf::CircleShape bodyShape(const PlayerBody& b) {
    sf::CircleShape shape(b.radius, b.pointCount);
    shape.setOrigin(b.radius, b.radius);
    shape.setPosition(b.position);
    shape.setFillColor(b.fill);
    return shape;
}

// The body's colour: a script's "color" step goes over the mods' look,
// which goes over the character's own colour.
sf::Color bodyColour(const World& world) {
    const float clock = world.player.playTime;
    const FormState& form = world.round.form;
    if (form.active) return form.divine ? rainbowColour(clock) : mysteriousColour();
    switch (world.script.colourMode) {
        case ScriptColourMode::Custom: return world.script.customColour;
        case ScriptColourMode::Rainbow: return rainbowColour(clock);
        case ScriptColourMode::Normal: break;
    }
    if (world.modLook.rainbow) return rainbowColour(clock);
    if (world.modLook.hasColor) return world.modLook.color;
    return world.player.body.fill;
}

// A mod's player picture, its larger side 2.3 times the radius, centred.
void drawPicture(sf::RenderTarget& t, const PlayScene& scene) {
    const sf::Texture& picture = *scene.playerPicture;
    sf::Vector2u size = picture.getSize();
    if (size.x == 0 || size.y == 0) return;
    const PlayerBody& b = scene.world.player.body;
    float scale = 2.3f * b.radius / float(std::max(size.x, size.y));
    sf::Sprite sprite(picture);
    sprite.setOrigin(float(size.x) / 2.f, float(size.y) / 2.f);
    sprite.setScale(scale, scale);
    sprite.setPosition(b.position);
    t.draw(sprite);
}

// A form changes the body's shape too: a crown of turning spikes behind it
// (golden for the Mysterious Form, in the cycling colours for the Divine).
void drawFormSpikes(sf::RenderTarget& t, const PlayScene& scene) {
    const FormState& form = scene.world.round.form;
    if (!form.active) return;
    const PlayerBody& b = scene.world.player.body;
    float time = scene.world.player.playTime;
    sf::Color colour = bodyColour(scene.world);
    sf::VertexArray va(sf::Triangles);
    objdraw::addGlow(va, b.position, b.radius * 2.1f, withAlpha(colour, 110), withAlpha(colour, 0), 24);
    objdraw::addStar(va, b.position, b.radius * 1.5f, b.radius * 0.9f, form.divine ? 12 : 8, time * 2.f,
                     mix(colour, sf::Color::White, 0.35f));
    t.draw(va);
}

void drawBody(sf::RenderTarget& t, const PlayScene& scene) {
    const FormState& form = scene.world.round.form;
    drawFormSpikes(t, scene);
    sf::CircleShape body = bodyShape(scene.world.player.body);
    sf::Color fill = bodyColour(scene.world);
    body.setFillColor(fill);
    body.setOutlineThickness(2.f);
    body.setOutlineColor(mix(fill, sf::Color::Black, 0.45f));
    if (form.charging && int(std::floor(form.chargeTime * 20.f)) % 2 == 0) body.setFillColor(sf::Color::White);
    t.draw(body);
    if (!form.charging) return;
    float ringR = 80.f * std::max(form.chargeTime, 0.f);
    sf::CircleShape ring(ringR, 48);
    ring.setOrigin(ringR, ringR);
    ring.setPosition(body.getPosition());
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineThickness(3.f);
    ring.setOutlineColor(sf::Color(255, 255, 255, 200));
    t.draw(ring);
}

// Looking the way he runs (still, the way he last ran), up as he jumps and
// down as he falls.
void drawEyes(sf::RenderTarget& t, const PlayScene& scene, float dir) {
    const PlayerState& p = scene.world.player;
    const PlayerBody& b = p.body;
    sf::Vector2f heading(dir * std::max(p.horizontalSpeed, 60.f), p.velocityY);
    drawCharacterEyes(t, b.position, b.radius, heading, p.playTime, int(b.pointCount));
}

}  // namespace

void drawPlayerBodyAt(sf::RenderTarget& target, const PlayScene& scene, sf::Vector2f at, float scale) {
    const PlayerBody& b = scene.world.player.body;
    float r = b.radius * scale;
    if (scene.playerPicture) {
        sf::Vector2u size = scene.playerPicture->getSize();
        if (size.x == 0 || size.y == 0) return;
        sf::Sprite sprite(*scene.playerPicture);
        float s = 2.3f * r / float(std::max(size.x, size.y));
        sprite.setOrigin(float(size.x) / 2.f, float(size.y) / 2.f);
        sprite.setScale(s, s);
        sprite.setPosition(at);
        target.draw(sprite);
        return;
    }
    sf::CircleShape body(r, b.pointCount);
    body.setOrigin(r, r);
    body.setPosition(at);
    sf::Color fill = bodyColour(scene.world);
    body.setFillColor(fill);
    body.setOutlineThickness(2.f);
    body.setOutlineColor(mix(fill, sf::Color::Black, 0.45f));
    target.draw(body);
}

void drawRoundPlayer(sf::RenderTarget& target, const PlayScene& scene) {
    float inv = scene.world.round.invulnerableTime;
    if (inv > 0.f && int(std::floor(inv * 12.f)) % 2 == 0) return;
    const std::string& name = characterName(scene.world.progress.world, scene.world.progress.character);
    bool roller = name == "Zarnok";
    float dir = facing(scene, roller);
    drawSpeedStreaks(target, scene, dir);
    bool winged = name == "Tr" || name == "Ktr";
    if (winged) drawWings(target, scene, dir);
    if (scene.playerPicture && !scene.world.round.form.charging) {
        drawPicture(target, scene);
        return;
    }
    drawBody(target, scene);
    // The roller's decoration is the same one the character choice shows.
    if (roller)
        drawZarnokDecoration(target, scene.world.player.body.position, scene.world.player.body.radius,
                             scene.world.player.rollAngle);
    drawEyes(target, scene, dir);
}
