// The boss's shots after the bombs each frame: each kind moves its own way,
// hurts the player on touch and leaves by its own rules.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/boss/boss_internal.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"
#include "game/boss/boss.h"

using namespace bossimpl;

namespace {

// Moves the boss's seven shot lists one frame of world.dt in a fixed order, through one shared
// ShotFrame. Each move function runs sweep with a lambda that moves a shot, tests it against the
// player and returns true to erase it. A touch sets the frame's hurt flag, and rocks and torpedoes
// also queue a blast. Only after every list is swept does updateBossShots draw the blasts and call
// hurtPlayer, so several hits in one frame hurt the player once.
constexpr float kAimedRadius = 11.f;
constexpr float kBurstRadius = 6.f;
constexpr float kSpiralRadius = 9.f;
constexpr float kHomingRadius = 7.f;
constexpr float kRockRadius = 12.f;
constexpr float kTorpedoRadius = 10.f;
constexpr float kRockGravity = 700.f;
constexpr float kTorpedoSpeed = 210.f;
constexpr float kTorpedoClimb = 70.f;
constexpr float kShockwaveSpeed = 320.f;
constexpr float kHomingTurnAge = 0.7f;

// What one frame of the shots did to the player and the picture.
struct ShotFrame {
    World& world;
    Arena arena;
    float dt;
    bool hurt = false;
    // Position and radius of each explosion, drawn by updateBossShots after all lists are swept.
    std::vector<std::pair<sf::Vector2f, float>> blasts;

    float groundAt(float x) const { return groundHeightAt(world.round.course.groundLine, x); }
    // True when x lies more than margin past either arena edge; a margin of 0 means any point
    // beyond the edge.
    bool outside(float x, float margin) const { return x < arena.left - margin || x > arena.right + margin; }
    bool touches(sf::Vector2f p, float radius) const { return touchesPlayer(world.player, p, radius); }
};

template <typename T, typename Gone>
void sweep(std::vector<T>& list, Gone gone) {
    // Erase-remove: remove_if applies the predicate once per element, so each lambda both updates
    // its shot in place and decides whether it goes.
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

// Aimed, burst and spiral shots fly straight.
void moveStraight(ShotFrame& s, std::vector<BossShot>& list, float radius, float ceiling) {
    sweep(list, [&](BossShot& b) {
        b.position += b.velocity * s.dt;
        // A hit erases the shot at once; assigning true to hurt also returns true from the lambda.
        if (s.touches(b.position, radius)) return s.hurt = true;
        // Otherwise the shot goes once it is 50 past either side, above the given ceiling (y grows
        // downward, so smaller is higher) or below the ground at its x.
        return s.outside(b.position.x, 50.f) || b.position.y < ceiling || b.position.y > s.groundAt(b.position.x);
    });
}

// Homing shots coast and slow down, then turn once at the player.
void moveHoming(ShotFrame& s, std::vector<HomingShot>& list) {
    sf::Vector2f player = s.world.player.body.position;
    // Fraction of speed kept per frame while coasting: at dt 0.016 it is 0.96, and it is 0 for
    // frames of 0.4 s or longer.
    float keep = std::max(1.f - 2.5f * s.dt, 0.f);
    sweep(list, [&](HomingShot& h) {
        h.age += s.dt;
        if (!h.turned) {
            h.velocity *= keep;
            // The turn happens once, on the first frame at or past 0.7 s; after it the velocity is
            // never changed, so the shot flies straight at where the player was.
            if (h.age >= kHomingTurnAge) {
                sf::Vector2f d = player - h.position;
                // The length is floored at 1 so a zero distance never divides by zero.
                float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
                h.velocity = d * (h.homingSpeed / len);
                h.turned = true;
            }
        }
        h.position += h.velocity * s.dt;
        if (s.touches(h.position, kHomingRadius)) return s.hurt = true;
        // Homing shots also expire after 6 s, and their ceiling is fixed at y -150.
        return h.age > 6.f || s.outside(h.position.x, 60.f) || h.position.y < -150.f ||
               h.position.y > s.groundAt(h.position.x);
    });
}

void moveRocks(ShotFrame& s, std::vector<BossShot>& list) {
    sweep(list, [&](BossShot& r) {
        // Gravity is added before the move, so a rock starting at rest already falls in its first
        // frame.
        r.velocity.y += kRockGravity * s.dt;
        r.position += r.velocity * s.dt;
        bool touched = s.touches(r.position, kRockRadius);
        // A rock bursts when it touches the player or when its bottom edge, centre plus radius,
        // reaches the ground; either way it leaves a blast of radius 26.
        if (touched || r.position.y + kRockRadius >= s.groundAt(r.position.x)) {
            // Or-ing keeps a hurt set by an earlier shot this frame.
            s.hurt = s.hurt || touched;
            s.blasts.push_back({r.position, 26.f});
            return true;
        }
        return s.outside(r.position.x, 50.f);
    });
}

void moveTorpedoes(ShotFrame& s, std::vector<Torpedo>& list) {
    float playerY = s.world.player.body.position.y;
    sweep(list, [&](Torpedo& t) {
        t.position.x += t.direction * kTorpedoSpeed * s.dt;
        float climb = kTorpedoClimb * s.dt;
        // The torpedo drifts toward the player's height by at most 70·dt per frame: at dt 0.02
        // with the player 100 below, it moves 1.4 down.
        t.position.y += std::clamp(playerY - t.position.y, -climb, climb);
        bool touched = s.touches(t.position, kTorpedoRadius);
        if (touched || t.position.y + 10.f > s.groundAt(t.position.x)) {
            s.hurt = s.hurt || touched;
            s.blasts.push_back({t.position, 28.f});
            return true;
        }
        return s.outside(t.position.x, 30.f);
    });
}

void moveShockwaves(ShotFrame& s, std::vector<Shockwave>& list) {
    const PlayerState& p = s.world.player;
    sf::Vector2f at = p.body.position;
    float radius = p.body.radius;
    sweep(list, [&](Shockwave& w) {
        w.x += w.direction * kShockwaveSpeed * s.dt;
        // Waves leave the moment they pass an arena edge, with no margin.
        if (s.outside(w.x, 0.f)) return true;
        // Hurts while the wave is within 0.6·radius + 12 of the player's centre in x (24 either
        // side for radius 20) and the player's lowest point is within 28 above the ground there.
        // The wave stays after a hit, so it can hurt again on later frames.
        if (std::fabs(at.x - w.x) < 0.6f * radius + 12.f && at.y + radius > s.groundAt(w.x) - 28.f) s.hurt = true;
        return false;
    });
}

}  // namespace

void updateBossShots(World& world) {
    BossShots& shots = world.round.boss.shots;
    ShotFrame s{world, arenaOf(world), world.dt, false, {}};
    moveStraight(s, shots.aimed, kAimedRadius, -300.f);
    moveStraight(s, shots.bursts, kBurstRadius, -100.f);
    moveStraight(s, shots.spirals, kSpiralRadius, -100.f);
    moveHoming(s, shots.homing);
    moveRocks(s, shots.rocks);
    moveTorpedoes(s, shots.torpedoes);
    moveShockwaves(s, shots.shockwaves);
    for (const auto& [at, radius] : s.blasts) addBurst(world, at, radius);
    if (s.hurt) hurtPlayer(world);
}
