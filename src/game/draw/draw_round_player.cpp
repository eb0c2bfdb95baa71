// The player: the character's circle, blinking while invulnerable, the white
// flicker and closing ring of a form charge, speed streaks, the roller's
// turning decoration and the wings of the winged characters.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>

#include "app/game_state.h"
#include "game/draw/draw_round.h"
#include "game/cast/character_look.h"
#include "game/draw/draw_round_util.h"
#include "game/player/movement.h"
#include "game/cast/zones.h"

using namespace rounddraw;

namespace {

// +1 when the player runs (or last ran) to the right, -1 to the left.
float facing(const GameState& gs, bool roller) {
    const PlayerState& p = gs.player;
    float run = roller ? p.momentumX : p.lastDirection * gs.physics.runSpeed;
    float total = run + p.dashSpeed;
    return total < 0.f ? -1.f : 1.f;
}

void drawSpeedStreaks(sf::RenderTarget& t, const GameState& gs, float dir) {
    const PlayerState& p = gs.player;
    float run = gs.physics.runSpeed;
    if (run <= 0.f || p.horizontalSpeed <= 1.12f * run) return;
    float k = std::min((p.horizontalSpeed - 1.12f * run) / (0.6f * run), 1.f);
    sf::Vector2f c = p.body.getPosition();
    float r = p.body.getRadius();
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
void drawWings(sf::RenderTarget& t, const GameState& gs, float dir) {
    if (!gs.wingsEnabled) return;
    const auto& tex = gs.wings.frames[size_t(wingPictureIndex(gs.player))];
    if (!tex) return;
    sf::Vector2u size = tex->getSize();
    if (size.x == 0 || size.y == 0) return;
    float r = gs.player.body.getRadius();
    float scale = 2.3f * r / float(size.x);
    sf::Sprite wing(*tex);
    wing.setOrigin(float(size.x) * 0.1f, float(size.y) * 0.5f);
    wing.setScale(-dir * scale, scale);
    sf::Vector2f c = gs.player.body.getPosition();
    wing.setPosition(c.x - dir * 0.25f * r, c.y - 0.4f * r);
    t.draw(wing);
}

void drawBody(sf::RenderTarget& t, const GameState& gs) {
    const FormState& form = gs.round.form;
    sf::CircleShape body = gs.player.body;
    sf::Color fill = body.getFillColor();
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

}  // namespace

void drawRoundPlayer(sf::RenderTarget& target, const GameState& gs) {
    float inv = gs.round.invulnerableTime;
    if (inv > 0.f && int(std::floor(inv * 12.f)) % 2 == 0) return;
    const std::string& name = characterName(gs.progress.world, gs.progress.character);
    bool roller = name == "Zarnok";
    float dir = facing(gs, roller);
    drawSpeedStreaks(target, gs, dir);
    bool winged = name == "Tr" || name == "Ktr";
    if (winged) drawWings(target, gs, dir);
    drawBody(target, gs);
    // The roller's decoration is the same one the character choice shows.
    if (roller)
        drawZarnokDecoration(target, gs.player.body.getPosition(), gs.player.body.getRadius(),
                             gs.player.rollAngle);
}
