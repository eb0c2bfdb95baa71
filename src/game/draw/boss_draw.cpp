// The boss in course space: the arena gate, attack effects, the machine
// (flashing while its hit cooldown runs, shaken and scorched once beaten),
// its shots and smoke.
#include <SFML/Graphics/RenderTarget.hpp>
#include <cmath>

#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"
#include "game/draw/boss_draw.h"
#include "game/draw/objects_draw_util.h"
#include "game/boss/boss.h"
#include "game/cast/zones.h"

using namespace bossdraw;
using namespace objdraw;

namespace {

// Gathers what the machine drawings share. Facing is -1 when the player is left of the boss
// (player x 300, boss x 500 gives -1), otherwise +1. The pilot's colour and points come from the
// boss character of the round's world, and the style comes from the current zone.
Look lookOf(const PlayScene& scene) {
    Look look;
    const BossState& b = scene.world.round.boss;
    look.time = scene.world.player.playTime;
    look.player = scene.world.player.body.position;
    look.facing = look.player.x < b.position.x ? -1.f : 1.f;
    CharacterRef who = bossCharacter(scene.world.round.world);
    look.pilot = characterColour(who.world, who.index);
    look.pilotPoints = characterPoints(who.world, who.index);
    look.style = zoneAt(scene.world.round.world, scene.world.round.zone).style;
    return look;
}

// Picks the drawing for the boss's kind. A kind missing from the switch draws no machine.
void drawMachine(sf::VertexArray& va, const BossState& b, const Look& look) {
    switch (b.kind) {
        case BossKind::PropellerBot: drawPropellerBot(va, b, look); break;
        case BossKind::HoverPod: drawHoverPod(va, b, look); break;
        case BossKind::LaserDrone: drawLaserDrone(va, b, look); break;
        case BossKind::NeonMech: drawNeonMech(va, b, look); break;
        case BossKind::PufferBot: drawPufferBot(va, b, look); break;
        case BossKind::Submarine: drawSubmarine(va, b, look); break;
        case BossKind::FlameSpinner: drawFlameSpinner(va, b, look); break;
        case BossKind::MagmaDriller: drawMagmaDriller(va, b, look); break;
        case BossKind::NovaSentinel: drawNovaSentinel(va, b, look); break;
        case BossKind::EclipseEngine: drawEclipseEngine(va, b, look); break;
    }
}

// Nothing of the machine shows once it is deep under the ground (where it
// can no longer be touched either).
bool hidden(const BossState& b) {
    // The machine is not drawn in phases None and Beaten, or once its centre is at y 560 or lower
    // on screen.
    return b.phase == BossPhase::None || b.phase == BossPhase::Beaten || b.position.y >= 560.f;
}

// A hit makes the machine blink white; a beaten one rocks and darkens.
void afterEffects(sf::VertexArray& va, std::size_t from, const BossState& b, float time) {
    // Blinks in 0.2 s cycles while the hit cooldown runs: cooldown 0.35 gives fmod 0.15, so it is
    // white; 0.25 gives 0.05, so it is not.
    bool flash = b.hitCooldown > 0.f && std::fmod(b.hitCooldown, 0.2f) > 0.1f;
    bool beaten = b.phase == BossPhase::Defeated || b.phase == BossPhase::Escaping;
    if (!flash && !beaten) return;
    // A beaten machine rocks up to 0.18 rad either way. Each vertex from `from` onwards is turned
    // about b.position with the 2D rotation matrix, so vertices before `from` keep their place.
    float angle = beaten ? 0.18f * std::sin(time * 23.f) : 0.f;
    float c = std::cos(angle), s = std::sin(angle);
    for (std::size_t i = from; i < va.getVertexCount(); ++i) {
        sf::Vertex& v = va[i];
        if (flash) v.color = mix(v.color, sf::Color(255, 255, 255, v.color.a), 0.65f);
        if (!beaten) continue;
        sf::Vector2f d = v.position - b.position;
        v.position = b.position + sf::Vector2f(d.x * c - d.y * s, d.x * s + d.y * c);
        // The darkening is mixed in after any white flash, 45 % towards a near-black that keeps
        // each vertex's alpha.
        v.color = mix(v.color, sf::Color(40, 34, 34, v.color.a), 0.45f);
    }
}

}  // namespace

// Draws only in rounds 2 and 3. Layers go back (gate and rear effects), body, glow with additive
// blending, then front, so shots, smoke and front effects cover the machine. afterEffects starts
// at 0 because the body array holds only the machine.
void drawBoss(const PlayScene& scene, sf::RenderTarget& target) {
    const BossState& b = scene.world.round.boss;
    bool fight = scene.world.round.round == 2 || scene.world.round.round == 3;
    if (!fight) return;
    Look look = lookOf(scene);
    sf::VertexArray back(sf::Triangles), body(sf::Triangles), front(sf::Triangles), glow(sf::Triangles);
    if (scene.world.round.arenaLocked && !scene.world.round.bossBeaten) drawArenaGate(back, scene, look.time);
    drawAttackEffects(back, front, scene, look);
    if (!hidden(b)) {
        drawMachine(body, b, look);
        afterEffects(body, 0, b, look.time);
    }
    drawBossShots(front, glow, scene, look);
    drawSmoke(front, b);
    target.draw(back);
    target.draw(body);
    sf::RenderStates additive(sf::BlendAdd);
    target.draw(glow, additive);
    target.draw(front);
}
