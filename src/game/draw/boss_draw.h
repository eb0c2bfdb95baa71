#pragma once
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include "game/boss/boss.h"

struct PlayScene;

// The pieces of the boss's picture, all appended to sf::Triangles arrays in
// course space.
namespace bossdraw {

// What a machine drawing needs besides the boss itself.
struct Look {
    float time = 0.f;     // the play clock
    float facing = 1.f;   // +1 looking right (towards the player), -1 left
    sf::Vector2f player;  // the player's centre
    sf::Color pilot;      // the boss character's colour
    int pilotPoints = 5;  // its outline points
    int style = 0;        // the zone style
};

// The ten machines, centred on b.position.
void drawPropellerBot(sf::VertexArray& va, const BossState& b, const Look& look);
void drawHoverPod(sf::VertexArray& va, const BossState& b, const Look& look);
void drawLaserDrone(sf::VertexArray& va, const BossState& b, const Look& look);
void drawNeonMech(sf::VertexArray& va, const BossState& b, const Look& look);
void drawPufferBot(sf::VertexArray& va, const BossState& b, const Look& look);
void drawSubmarine(sf::VertexArray& va, const BossState& b, const Look& look);
void drawFlameSpinner(sf::VertexArray& va, const BossState& b, const Look& look);
void drawMagmaDriller(sf::VertexArray& va, const BossState& b, const Look& look);
void drawNovaSentinel(sf::VertexArray& va, const BossState& b, const Look& look);
void drawEclipseEngine(sf::VertexArray& va, const BossState& b, const Look& look);

// The boss character at the controls, under a glass dome at `at`.
void drawPilotDome(sf::VertexArray& va, sf::Vector2f at, float radius, const Look& look);
// An eye that looks towards `towards`.
void drawEye(sf::VertexArray& va, sf::Vector2f at, float radius, sf::Vector2f towards, sf::Color iris);

// Attack effects drawn behind or in front of the machine: beams, the
// charged floor, the whirlpool, aim marks, shadows, the ground mound of
// the driller.
void drawAttackEffects(sf::VertexArray& back, sf::VertexArray& front, const PlayScene& scene, const Look& look);
// Shots, rocks, torpedoes, shockwaves and the fire orbs.
void drawBossShots(sf::VertexArray& va, sf::VertexArray& glow, const PlayScene& scene, const Look& look);
// The energy gate at the arena's left edge while the arena is locked.
void drawArenaGate(sf::VertexArray& va, const PlayScene& scene, float time);
// Smoke of a beaten boss.
void drawSmoke(sf::VertexArray& va, const BossState& b);

}  // namespace bossdraw
