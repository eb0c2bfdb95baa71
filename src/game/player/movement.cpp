/*
 * Steps the player's circle through one frame of play. updatePlayerMovement runs a fixed sequence:
 * read keys, jump or swim, carry moving clouds, decay the dash, compute run speed, step sideways
 * against walls, apply gravity, land, slide or store a safe spot, springs and dash panels, then
 * the arena lock and the course edges. The steps share no state of their own. Everything passes
 * through World: PlayerState keeps velocities, contact flags, the ridden cloud and the timers from
 * frame to frame, and FormState scales speed and jump. Screen y grows downward, so a negative
 * vertical speed is upward and a smaller y is higher.
 */
#include "game/player/movement.h"

#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"

namespace {

constexpr float kTwoPi = 6.2832f;
// How far, in pixels, the feet may rise into the ground ahead before moveSideways refuses the
// step.
constexpr float kStepClimb = 14.f;
// Absolute ground slope above which terrain slides the player; below it, slopes push a roller's
// momentum instead.
constexpr float kSteepSlope = 1.2f;
constexpr float kSlideSpeed = 300.f;
// A swim stroke sets this upward speed, then blocks further strokes for 0.3 s.
constexpr float kSwimStroke = -330.f;
constexpr float kSwimCooldown = 0.3f;
constexpr float kSpringSpeed = -950.f;
// A dash panel sets 750 px/s, which drains at 500 px/s each second, so a full boost fades out in
// 1.5 s.
constexpr float kDashBoost = 750.f;
constexpr float kDashDecay = 500.f;
// Each wing picture lasts 0.06 s and there are 5 of them, so a beat takes at least 0.3 s.
constexpr float kWingStep = 0.06f;
constexpr int kWingSteps = 5;

// What the keys ask for this frame.
struct FrameInput {
    float direction = 0.f;
    bool jumpPressed = false;
};

sf::Vector2f pos(const PlayerState& p) { return p.body.position; }

// Jump multiplier: 1 with no form, 1.3 in a plain form, 1.45 in a divine one.
float formJumpFactor(const FormState& f) {
    if (!f.active) return 1.f;
    return f.divine ? 1.45f : 1.3f;
}

float formSpeedFactor(const FormState& f) {
    if (!f.active) return 1.f;
    return f.divine ? 1.9f : 1.6f;
}

// The actions of this frame, and the mid-air transformation test.
FrameInput readInput(World& world) {
    PlayerState& p = world.player;
    FormState& form = world.round.form;
    FrameInput in;
    // While a form charges, left and right are ignored, so direction stays 0.
    if (!form.charging) {
        if (world.input.left) in.direction -= 1.f;
        if (world.input.right) in.direction += 1.f;
    }
    p.jumpHeld = world.input.jump;
    // A press is the rising edge of the key: held now but not last frame. jumpHeldBefore must be
    // stored after this test so the next frame compares against this one.
    in.jumpPressed = p.jumpHeld && !p.jumpHeldBefore;
    p.jumpHeldBefore = p.jumpHeld;

    // Every bit of kAllStones must be set, not just some of them.
    bool allStones = (world.progress.stonesMask & kAllStones) == kAllStones;
    // Charging needs a fresh press in mid-air, no form active or charging, all stones and at least
    // 100 energy. It also cancels the vertical speed.
    if (in.jumpPressed && !p.onGround && !form.active && !form.charging && allStones &&
        form.energy >= 100.f) {
        form.chargeTime = 1.f;
        form.charging = true;
        p.velocityY = 0.f;
        playSound(world, "transform");
    }
    return in;
}

// A jump from the ground, or a swim stroke under water.
void jumpOrSwim(World& world, const FrameInput& in) {
    PlayerState& p = world.player;
    const FormState& form = world.round.form;
    // y grows downward, so a centre below waterLevel has a larger y.
    bool underwater = pos(p).y > world.round.waterLevel;
    // A ground jump tests the held key, not the fresh press, so holding jump jumps again on every
    // landing.
    if (p.jumpHeld && p.onGround && !form.charging) {
        p.velocityY = world.physics.jumpVelocity * formJumpFactor(form);
        playSound(world, "jump");
        raiseScriptEvent(world, "jump");
        // Under water a jump keeps 85% of its strength: with the default -500 and no form, that is
        // -425.
        if (underwater) p.velocityY *= 0.85f;
        p.onGround = false;
    } else if (in.jumpPressed && underwater && !p.onGround && !form.charging &&
               p.swimCooldown <= 0.f) {
        p.velocityY = kSwimStroke;
        playSound(world, "swim");
        p.swimCooldown = kSwimCooldown;
    }
}

// Swings every moving cloud, then carries the player on the one stood on.
void moveClouds(World& world) {
    PlayerState& p = world.player;
    auto& clouds = world.round.course.movingClouds;
    for (MovingCloud& c : clouds) {
        // A cloud without a usable period stays at its base.
        float swing = c.period > 0.f ? std::sin(p.playTime * kTwoPi / c.period) : 0.f;
        // With period 4 at playTime 1, swing is sin(π/2) = 1, so the cloud sits at base +
        // amplitude.
        sf::Vector2f next = c.base + c.amplitude * swing;
        // lastMove keeps this frame's displacement so a rider can be moved by the same amount.
        c.lastMove = next - c.position;
        c.position = next;
    }
    // cloudIndex comes from last frame's land(), and -1 means no cloud. Carrying happens before
    // gravity and landing, so land() tests the player against the cloud's new place.
    if (p.cloudIndex >= 0 && p.cloudIndex < int(clouds.size()))
        p.body.position += clouds[size_t(p.cloudIndex)].lastMove;
}

// Moves dash speed toward zero from either side without crossing it: 750 with dt 0.5 becomes 500.
void decayDash(PlayerState& p, float dt) {
    if (p.dashSpeed > 0.f)
        p.dashSpeed = std::max(0.f, p.dashSpeed - kDashDecay * dt);
    else if (p.dashSpeed < 0.f)
        p.dashSpeed = std::min(0.f, p.dashSpeed + kDashDecay * dt);
}

// Horizontal running speed, or momentum for the roller.
float runVelocity(World& world, float direction, float dt) {
    PlayerState& p = world.player;
    float speed = world.physics.runSpeed * formSpeedFactor(world.round.form);
    // holdTime grows only while the same nonzero direction is held frame after frame; releasing
    // the key or turning around resets it.
    if (direction != 0.f && direction == p.lastDirection)
        p.holdTime += dt;
    else
        p.holdTime = 0.f;
    p.lastDirection = direction;
    // After half a second of holding, speed rises linearly to +30% at 1.5 s. For example, holdTime
    // 1.0 gives a factor of 1.15.
    speed *= 1.f + 0.3f * std::clamp((p.holdTime - 0.5f) / 1.f, 0.f, 1.f);
    if (pos(p).y > world.round.waterLevel) speed *= 0.8f;
    // Characters that do not roll reach the target speed at once; rollers build up momentumX
    // below.
    if (!characterRolls(world.progress.world, world.progress.character)) return direction * speed;

    float target = direction * speed;
    if (direction != 0.f) {
        float step = 650.f * dt;
        // Pushing against the current momentum doubles the step, so turning around brakes at 1300
        // px/s².
        if (p.momentumX * direction < 0.f) step *= 2.f;
        p.momentumX += std::clamp(target - p.momentumX, -step, step);
    } else {
        // With no key held, momentum coasts to zero at 380 px/s² without overshooting.
        float step = 380.f * dt;
        p.momentumX -= std::clamp(p.momentumX, -step, step);
    }
    // Slopes feed momentum only if the frame began on the ground and the slope is too shallow to
    // slide. A positive slope adds positive momentum.
    if (p.onGroundAtStart) {
        float slope = groundSlopeAt(world.round.course.groundLine, pos(p).x);
        if (std::fabs(slope) < kSteepSlope) p.momentumX += slope * 700.f * dt;
    }
    // Momentum may exceed the target, up to 1.4 times the run speed: ±392 at the default speed
    // with no form and no hold bonus.
    p.momentumX = std::clamp(p.momentumX, -1.4f * speed, 1.4f * speed);
    return p.momentumX;
}

// Moves sideways unless the ground ahead rises more than a step.
void moveSideways(World& world, float vx, float dt) {
    PlayerState& p = world.player;
    // Dash speed is added on top of running; horizontalSpeed records the magnitude of the sum.
    float total = vx + p.dashSpeed;
    float dx = total * dt;
    p.horizontalSpeed = std::fabs(total);
    if (dx == 0.f) return;
    sf::Vector2f at = pos(p);
    float newX = at.x + dx;
    // The probe looks 0.7 of the radius ahead of the new centre, in the direction of travel.
    float probe = newX + (dx > 0.f ? 0.7f : -0.7f) * p.radius;
    // With feet at 500, ground at 480 blocks the step (500 - 14 = 486 > 480) but ground at 490
    // does not. A blocked step acts as a wall: the dash, momentum and hold bonus are all zeroed.
    if (at.y + p.radius - kStepClimb > groundHeightAt(world.round.course.groundLine, probe)) {
        p.dashSpeed = 0.f;
        p.momentumX = 0.f;
        p.holdTime = 0.f;
        p.horizontalSpeed = 0.f;
        return;
    }
    p.body.position = sf::Vector2f(newX, at.y);
    // Adds arc length divided by radius, in radians, so the turn matches rolling without slip.
    p.rollAngle += dx / p.radius;
}

// Gravity, weaker under water with a slower fall; none while a form charges.
void applyGravity(World& world, float dt) {
    PlayerState& p = world.player;
    // Charging skips gravity entirely; the vertical speed was already zeroed for the charge.
    if (world.round.form.charging) return;
    float g = world.physics.gravity;
    // Under water, gravity is scaled by 0.45 and falling is capped at 230; upward speed is not
    // capped.
    if (pos(p).y > world.round.waterLevel)
        p.velocityY = std::min(p.velocityY + g * kWaterGravityShare * dt, kWaterFallLimit);
    else
        p.velocityY += g * dt;
    p.body.position += sf::Vector2f(0.f, p.velocityY * dt);
}

// Sets the circle's bottom on the surface top, stops vertical motion and marks the player
// grounded.
void standAt(PlayerState& p, float top) {
    p.body.position = sf::Vector2f(pos(p).x, top - p.radius);
    p.velocityY = 0.f;
    p.onGround = true;
}

// Landing: platforms (one-way), then moving clouds, then the ground line.
void land(World& world) {
    PlayerState& p = world.player;
    const Course& course = world.round.course;
    // The contact flags are rebuilt each frame, so a player that touches nothing here ends up
    // airborne.
    p.onGround = false;
    p.onTerrain = false;
    sf::Vector2f at = pos(p);
    float feet = at.y + p.radius, left = at.x - p.radius, right = at.x + p.radius;
    // Platforms catch only a player moving down or level whose feet are within 20 px below the
    // top, so they can be jumped through from below.
    if (p.velocityY >= 0.f) {
        for (const sf::FloatRect& r : course.platforms) {
            if (right > r.left && r.left + r.width > left && feet >= r.top && feet <= r.top + 20.f) {
                standAt(p, r.top);
                break;
            }
        }
    }
    // Cleared each frame, so moveClouds carries the player next frame only if a cloud catches them
    // now.
    p.cloudIndex = -1;
    if (!p.onGround && p.velocityY >= 0.f) {
        for (size_t i = 0; i < course.movingClouds.size(); ++i) {
            const MovingCloud& c = course.movingClouds[i];
            float half = c.width / 2.f;
            if (right > c.position.x - half && c.position.x + half > left &&
                feet >= c.position.y - 4.f && feet <= c.position.y + 20.f) {
                standAt(p, c.position.y);
                p.cloudIndex = int(i);
                break;
            }
        }
    }
    if (!p.onGround && p.velocityY >= 0.f) {
        float g = groundHeightAt(course.groundLine, at.x);
        // Terrain catches feet at or below the ground. If the frame began grounded, it also snaps
        // the player down across gaps under 16 px, which keeps contact when running downhill.
        if (feet >= g || (p.onGroundAtStart && g - feet < 16.f)) {
            standAt(p, g);
            p.onTerrain = true;
        }
    }
}

// Ground steeper than 1.2 cannot be stood on. A pit floor is never
// a safe place: a fast fall can land on it before the fall-out test runs,
// and respawning there would fall out again at once.
void slideOrRemember(World& world, float dt) {
    PlayerState& p = world.player;
    if (!p.onTerrain) return;
    float slope = groundSlopeAt(world.round.course.groundLine, pos(p).x);
    // A positive slope pushes the player toward larger x at 300 px/s, a negative one toward
    // smaller x.
    if (std::fabs(slope) > kSteepSlope)
        p.body.position += sf::Vector2f((slope > 0.f ? kSlideSpeed : -kSlideSpeed) * dt, 0.f);
    else if (pos(p).y <= kFallOutY)
        p.lastSafePosition = pos(p);
}

// Springs throw the player up; dash panels boost a player on the ground.
void springsAndDashPanels(World& world) {
    PlayerState& p = world.player;
    const Course& course = world.round.course;
    sf::Vector2f at = pos(p);
    float feet = at.y + p.radius;
    for (const sf::Vector2f& s : course.springs) {
        // A spring catches a player moving down or level whose centre is within 20 + half the
        // radius sideways (32.5 at radius 25) and whose feet are from 18 px above to 2 px below
        // the spring's y.
        if (std::fabs(at.x - s.x) < 20.f + 0.5f * p.radius && p.velocityY >= 0.f &&
            s.y - 18.f <= feet && feet <= s.y + 2.f) {
            p.velocityY = kSpringSpeed;
            p.onGround = false;
            // Dropping the cloud index stops moveClouds from dragging the player next frame.
            p.cloudIndex = -1;
            playSound(world, "spring");
        }
    }
    // Dash panels work only on the ground, so a spring on the same frame skips them.
    if (!p.onGround) return;
    for (const DashPanel& d : course.dashPanels) {
        if (std::fabs(at.x - d.x) < 30.f && std::fabs(feet - d.y) < 10.f) {
            // The sound plays only when the player is not already dashing fast, but the boost is
            // set afresh on every frame spent on the panel.
            if (std::fabs(p.dashSpeed) < 600.f) playSound(world, "dash");
            p.dashSpeed = kDashBoost * d.direction;
        }
    }
}

// Locks the boss arena once the player is inside it, and keeps the player within the course.
void lockArenaAndClamp(World& world) {
    PlayerState& p = world.player;
    RoundState& r = world.round;
    // Only rounds 2 and 3 lock. Once the centre is 100 px past the arena's left, the lock stays
    // set and playerMinX keeps the player inside.
    if ((r.round == 2 || r.round == 3) && !r.arenaLocked && pos(p).x > r.arenaLeft + 100.f)
        r.arenaLocked = true;
    float minX = playerMinX(world), maxX = playerMaxX(world);
    float x = pos(p).x;
    if (x < minX)
        p.body.position = sf::Vector2f(minX, pos(p).y);
    else if (x > maxX)
        p.body.position = sf::Vector2f(maxX, pos(p).y);
}

}  // namespace

// Has no screen check of its own. flapCooldown keeps falling below zero, which flapWings treats as
// ready; the swim cooldown stops at the first value at or under zero and freezes while paused.
void updatePlayerTimers(World& world, float dt) {
    PlayerState& p = world.player;
    p.flapCooldown -= dt;
    if (p.swimCooldown > 0.f && !world.paused) p.swimCooldown -= dt;
    // wingFrame -1 means no beat is running.
    if (p.wingFrame < 0) return;
    // One beat step per frame at most: the surplus of a long frame carries
    // over, so a stall plays the beat out over the next frames.
    p.wingTimer += dt;
    if (p.wingTimer >= kWingStep) {
        p.wingTimer -= kWingStep;
        ++p.wingFrame;
        // After the fifth picture the beat ends and wingPictureIndex falls back to the resting
        // picture.
        if (p.wingFrame >= kWingSteps) p.wingFrame = -1;
    }
}

void updatePlayerMovement(World& world, float dt) {
    if (world.view != PlayView::Course || world.paused) return;
    PlayerState& p = world.player;
    // Refreshed every frame because applyPhysicsProduct may resize the body.
    p.radius = p.body.radius;
    // Holds the player still on every frame of the charge, not only the one that started it.
    if (world.round.form.charging) p.velocityY = 0.f;
    FrameInput in = readInput(world);
    jumpOrSwim(world, in);
    p.playTime += dt;
    // Keeps last frame's landing state (after jumpOrSwim has cleared it for a jump), for the
    // roller's slope push and the terrain snap in land().
    p.onGroundAtStart = p.onGround;
    moveClouds(world);
    decayDash(p, dt);
    float vx = runVelocity(world, in.direction, dt);
    moveSideways(world, vx, dt);
    applyGravity(world, dt);
    land(world);
    slideOrRemember(world, dt);
    springsAndDashPanels(world);
    lockArenaAndClamp(world);
}

void movePlayerFrame(World& world, float dt) {
    updatePlayerTimers(world, dt);
    updatePlayerMovement(world, dt);
}
