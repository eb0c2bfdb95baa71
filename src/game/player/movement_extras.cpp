// The parts of movement that sit around the frame step: mod physics, the
// wing flap, falling out, debug flight and the camera.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/core/screen_size.h"
#include "game/player/movement.h"
#include "game/cast/zones.h"

namespace {

// The base values that mod factors multiply; they equal PhysicsSettings' defaults.
constexpr float kBaseGravity = 1200.f;
constexpr float kBaseRunSpeed = 280.f;
constexpr float kBaseJumpVelocity = -500.f;
constexpr float kBaseRadius = 25.f;
constexpr float kFlightSpeed = 500.f;
// A flap sets an upward speed of 400 and blocks the next flap for 0.2 s.
constexpr float kFlapSpeed = -400.f;
constexpr float kFlapCooldown = 0.2f;
// Wing pictures in beat order, then the resting picture.
constexpr int kWingBeat[5] = {3, 1, 0, 1, 2};
constexpr int kWingRest = 2;

// A factor that is not a finite number (a broken mod file) counts as 1.
float usable(float factor) { return std::isfinite(factor) ? factor : 1.f; }

}  // namespace

void placePlayer(PlayerState& player, sf::Vector2f p) { player.body.position = p; }

// Strict overlap tested on squared distances, so circles exactly reach apart do not touch. It uses
// player.radius, which movement copies from the body each frame.
bool touchesPlayer(const PlayerState& player, sf::Vector2f p, float q) {
    sf::Vector2f c = player.body.position;
    float dx = c.x - p.x, dy = c.y - p.y;
    float reach = q + player.radius;
    return reach * reach > dx * dx + dy * dy;
}

void applyPhysicsProduct(World& world, const PhysicsFactors& given) {
    // Non-finite factors become 1 here too, since the product may be built elsewhere.
    PhysicsFactors f{usable(given.gravity), usable(given.speed), usable(given.jump), usable(given.size)};
    world.physics.gravity = kBaseGravity * f.gravity;
    world.physics.runSpeed = kBaseRunSpeed * f.speed;
    world.physics.jumpVelocity = kBaseJumpVelocity * f.jump;
    // Only size is clamped, to 0.4–1.6, which keeps the radius between 10 and 40 px; gravity,
    // speed and jump are not bounded.
    world.physics.radius = kBaseRadius * std::clamp(f.size, 0.4f, 1.6f);
    PlayerState& p = world.player;
    // Both radius copies are set so contacts match before the next movement frame.
    p.radius = world.physics.radius;
    p.body.radius = p.radius;
}

void applyPhysicsFactors(World& world, const std::vector<PhysicsFactors>& enabledMods) {
    PhysicsFactors product;
    // With no mods the product stays at all ones, which restores the base physics.
    for (const PhysicsFactors& m : enabledMods) {
        product.gravity *= usable(m.gravity);
        product.speed *= usable(m.speed);
        product.jump *= usable(m.jump);
        product.size *= usable(m.size);
    }
    applyPhysicsProduct(world, product);
}

// There is no ground check, so a winged character can flap in mid-air as often as every 0.2 s.
// Each flap restarts the beat at its first picture.
void flapWings(World& world) {
    if (world.view != PlayView::Course || world.paused) return;
    if (!characterFlaps(world.progress.world, world.progress.character)) return;
    PlayerState& p = world.player;
    if (p.flapCooldown > 0.f) return;
    p.flapCooldown = kFlapCooldown;
    p.velocityY = kFlapSpeed;
    playSound(world, "flap");
    p.wingFrame = 0;
    p.wingTimer = 0.f;
}

int wingPictureIndex(const PlayerState& player) {
    // Any frame outside 0–4, including -1, shows the resting picture.
    if (player.wingFrame < 0 || player.wingFrame > 4) return kWingRest;
    return kWingBeat[player.wingFrame];
}

void checkFallOut(World& world, HurtPlayerHook hurtPlayer) {
    PlayerState& p = world.player;
    if (p.body.position.y <= kFallOutY) return;
    // An active form spares the heart but the player still respawns. Zeroing invulnerability first
    // makes the hurt count even right after another hit.
    if (!world.round.form.active) {
        world.round.invulnerableTime = 0.f;
        if (hurtPlayer) hurtPlayer(world);
    }
    // Returns the player to the safe spot slideOrRemember last stored, with the fall and dash
    // stopped and no cloud.
    p.body.position = p.lastSafePosition;
    p.velocityY = 0.f;
    p.dashSpeed = 0.f;
    p.cloudIndex = -1;
}

float playerMinX(const World& world) {
    float r = world.player.body.radius;
    // Once the arena locks, the left edge becomes the arena's left edge plus the radius.
    return world.round.arenaLocked ? world.round.arenaLeft + r : r;
}

float playerMaxX(const World& world) {
    return world.round.courseLength - world.player.body.radius;
}

void updateDebugFlight(World& world, float dt) {
    if (world.view != PlayView::Placing || world.paused) return;
    PlayerState& p = world.player;
    p.playTime += dt;
    sf::Vector2f d;
    const PlayInput& in = world.input;
    if (in.flyLeft) d.x -= 1.f;
    if (in.flyRight) d.x += 1.f;
    if (in.flyUp) d.y -= 1.f;
    if (in.flyDown) d.y += 1.f;
    // Each axis moves at 500 px/s, so diagonal flight is faster, about 707.
    p.body.position += d * (kFlightSpeed * dt);
    p.velocityY = 0.f;
    // Tracking the jump key means a jump still held on return to play does not count as a fresh
    // press.
    p.jumpHeldBefore = in.jump;
    sf::Vector2f at = p.body.position;
    float minX = playerMinX(world), maxX = playerMaxX(world);
    at.x = at.x < minX ? minX : (at.x > maxX ? maxX : at.x);
    // Flight is allowed from y -1000 down to 650, which is above the fall-out line at 700.
    at.y = std::clamp(at.y, -1000.f, 650.f);
    p.body.position = at;
}

void leaveDebugFlight(World& world) {
    // Clearing onGround means the next movement frame must land the player again.
    world.player.velocityY = 0.f;
    world.player.onGround = false;
}

sf::Vector2f cameraCentre(const World& world) {
    constexpr float halfWidth = kScreenWidth / 2.f, halfHeight = kScreenHeight / 2.f;
    sf::Vector2f at = world.player.body.position;
    float cx = at.x;
    if (cx < halfWidth) cx = halfWidth;
    // Keeps the view half a screen from each course end; a locked arena then overrides this with
    // its fixed x.
    if (cx > world.round.courseLength - halfWidth) cx = world.round.courseLength - halfWidth;
    if (world.round.arenaLocked) cx = world.round.arenaCameraX;
    // Sits 50 px below the player but never past half the screen height, so the view's bottom
    // stays at or above kScreenHeight.
    float cy = std::min(at.y + 50.f, halfHeight);
    return {cx, cy};
}

