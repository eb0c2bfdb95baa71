// The parts of movement that sit around the frame step: mod physics, the
// wing flap, falling out, debug flight and the camera.
#include <algorithm>
#include <cmath>

#include "app/game_state.h"
#include "app/input.h"
#include "app/sound.h"
#include "game/player/movement.h"
#include "game/cast/zones.h"

namespace {

constexpr float kBaseGravity = 1200.f;
constexpr float kBaseRunSpeed = 280.f;
constexpr float kBaseJumpVelocity = -500.f;
constexpr float kBaseRadius = 25.f;
constexpr float kFlightSpeed = 500.f;
constexpr float kFlapSpeed = -400.f;
constexpr float kFlapCooldown = 0.2f;
// Wing pictures in beat order, then the resting picture.
constexpr int kWingBeat[5] = {3, 1, 0, 1, 2};
constexpr int kWingRest = 2;

bool anyHeld(const GameState& gs, sf::Keyboard::Key a, sf::Keyboard::Key b) {
    return isKeyHeld(gs, a) || isKeyHeld(gs, b);
}

// A factor that is not a finite number (a broken mod file) counts as 1.
float usable(float factor) { return std::isfinite(factor) ? factor : 1.f; }

}  // namespace

void placePlayer(PlayerState& player, sf::Vector2f p) { player.body.setPosition(p); }

bool touchesPlayer(const PlayerState& player, sf::Vector2f p, float q) {
    sf::Vector2f c = player.body.getPosition();
    float dx = c.x - p.x, dy = c.y - p.y;
    float reach = q + player.radius;
    return reach * reach > dx * dx + dy * dy;
}

void applyPhysicsProduct(GameState& gs, const PhysicsFactors& given) {
    PhysicsFactors f{usable(given.gravity), usable(given.speed), usable(given.jump), usable(given.size)};
    gs.physics.gravity = kBaseGravity * f.gravity;
    gs.physics.runSpeed = kBaseRunSpeed * f.speed;
    gs.physics.jumpVelocity = kBaseJumpVelocity * f.jump;
    gs.physics.radius = kBaseRadius * std::clamp(f.size, 0.4f, 1.6f);
    PlayerState& p = gs.player;
    p.radius = gs.physics.radius;
    p.body.setRadius(p.radius);
    p.body.setOrigin(p.radius, p.radius);
}

void applyPhysicsFactors(GameState& gs, const std::vector<PhysicsFactors>& enabledMods) {
    PhysicsFactors product;
    for (const PhysicsFactors& m : enabledMods) {
        product.gravity *= usable(m.gravity);
        product.speed *= usable(m.speed);
        product.jump *= usable(m.jump);
        product.size *= usable(m.size);
    }
    applyPhysicsProduct(gs, product);
}

void flapWings(GameState& gs) {
    if (gs.screen != Screen::Playing || gs.paused) return;
    const std::string& name = characterName(gs.progress.world, gs.progress.character);
    if (name != "Tr" && name != "Ktr") return;
    PlayerState& p = gs.player;
    if (p.flapCooldown > 0.f) return;
    p.flapCooldown = kFlapCooldown;
    p.velocityY = kFlapSpeed;
    playEffect(gs, "flap");
    p.wingFrame = 0;
    p.wingTimer = 0.f;
}

int wingPictureIndex(const PlayerState& player) {
    if (player.wingFrame < 0 || player.wingFrame > 4) return kWingRest;
    return kWingBeat[player.wingFrame];
}

void checkFallOut(GameState& gs, HurtPlayerHook hurtPlayer) {
    PlayerState& p = gs.player;
    if (p.body.getPosition().y <= kFallOutY) return;
    if (!gs.round.form.active) {
        gs.round.invulnerableTime = 0.f;
        if (hurtPlayer) hurtPlayer(gs);
    }
    p.body.setPosition(p.lastSafePosition);
    p.velocityY = 0.f;
    p.dashSpeed = 0.f;
    p.cloudIndex = -1;
}

float playerMinX(const GameState& gs) {
    float r = gs.player.body.getRadius();
    return gs.round.arenaLocked ? gs.round.arenaLeft + r : r;
}

float playerMaxX(const GameState& gs) {
    return gs.round.courseLength - gs.player.body.getRadius();
}

void updateDebugFlight(GameState& gs, float dt) {
    if (gs.screen != Screen::DebugFly || gs.paused) return;
    PlayerState& p = gs.player;
    p.playTime += dt;
    sf::Vector2f d;
    if (anyHeld(gs, sf::Keyboard::A, sf::Keyboard::Left)) d.x -= 1.f;
    if (anyHeld(gs, sf::Keyboard::D, sf::Keyboard::Right)) d.x += 1.f;
    if (anyHeld(gs, sf::Keyboard::W, sf::Keyboard::Up)) d.y -= 1.f;
    if (anyHeld(gs, sf::Keyboard::S, sf::Keyboard::Down)) d.y += 1.f;
    p.body.move(d * (kFlightSpeed * dt));
    p.velocityY = 0.f;
    p.jumpHeldBefore = anyHeld(gs, sf::Keyboard::W, sf::Keyboard::Space);
    sf::Vector2f at = p.body.getPosition();
    float minX = playerMinX(gs), maxX = playerMaxX(gs);
    at.x = at.x < minX ? minX : (at.x > maxX ? maxX : at.x);
    at.y = std::clamp(at.y, -1000.f, 650.f);
    p.body.setPosition(at);
    updateCamera(gs);
}

void leaveDebugFlight(GameState& gs) {
    gs.player.velocityY = 0.f;
    gs.player.onGround = false;
}

sf::Vector2f cameraCentre(const GameState& gs) {
    if (gs.screen != Screen::Playing && gs.screen != Screen::DebugFly) return {400.f, 300.f};
    sf::Vector2f at = gs.player.body.getPosition();
    float cx = at.x;
    if (cx < 400.f) cx = 400.f;
    if (cx > gs.round.courseLength - 400.f) cx = gs.round.courseLength - 400.f;
    if (gs.round.arenaLocked) cx = gs.round.arenaCameraX;
    float cy = std::min(at.y + 50.f, 300.f);
    return {cx, cy};
}

void updateCamera(GameState& gs) { gs.view.setCenter(cameraCentre(gs)); }
