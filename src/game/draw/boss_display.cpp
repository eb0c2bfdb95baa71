// The boss's title and hit-point pips at the top of the screen, shown while
// the arena is locked and the boss is not beaten.
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"
#include "game/boss/boss.h"

namespace {

const sf::Color kPipLeft(255, 170, 0);
const sf::Color kPipLost(70, 70, 80);

void drawTitle(const PlayScene& scene, sf::RenderTarget& target) {
    if (!(scene.font != nullptr)) return;
    const RoundState& r = scene.world.round;
    sf::Text title(bossTitle(r.world, r.zone, r.round), (*scene.font), 18);
    title.setFillColor(sf::Color(255, 235, 200));
    title.setOutlineColor(sf::Color(0, 0, 0, 220));
    title.setOutlineThickness(2.f);
    // Centred on (400, 12), as the play display centres its lines.
    sf::FloatRect bounds = title.getLocalBounds();
    title.setOrigin(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    title.setPosition(400.f, 12.f);
    target.draw(title);
}

void drawPips(const BossState& b, sf::RenderTarget& target) {
    sf::RectangleShape pip({22.f, 10.f});
    pip.setOutlineColor(sf::Color(0, 0, 0, 170));
    pip.setOutlineThickness(1.f);
    for (int i = 0; i < b.maxHitPoints; ++i) {
        pip.setPosition(400.f - float(b.maxHitPoints) * 14.f + 28.f * float(i), 40.f);
        pip.setFillColor(i < b.hitPoints ? kPipLeft : kPipLost);
        target.draw(pip);
    }
}

}  // namespace

void drawBossDisplay(const PlayScene& scene, sf::RenderTarget& target) {
    const RoundState& r = scene.world.round;
    if (!r.arenaLocked || r.bossBeaten || (r.round != 2 && r.round != 3)) return;
    drawTitle(scene, target);
    drawPips(r.boss, target);
}
