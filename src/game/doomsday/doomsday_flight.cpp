// The flight: steering, what comes at the player (asteroids, two kinds of
// enemy and their shots), the gem rows, and the hurts.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/doomsday/doomsday_internal.h"
#include "game/objects/objects.h"

namespace doom {

namespace {

constexpr float kFlySpeed = 330.f, kFightFlySpeed = 300.f, kDashSpeed = 820.f;
// Launching stops 3 s before the 60 s flight ends, so nothing new appears in its last seconds.
constexpr float kLaunchUntil = 57.f;
constexpr float kEnemyEvery = 2.4f, kGemRowEvery = 1.5f;

float playerRadius(const World& world) { return world.player.radius; }

void launchAsteroid(World& world) {
    DoomsdayState& d = world.doomsday;
    Asteroid a;
    // Each asteroid starts past the right edge, between the reachable top (the bar plus the
    // player's radius) and 560, drifting left at 40 to 160 px per second.
    a.position = {d.scrollX + 850.f, between(world, kDoomTopBarBottom + playerRadius(world), 560.f)};
    a.velocity = {between(world, -160.f, -40.f), between(world, -30.f, 30.f)};
    a.radius = between(world, 14.f, 40.f);
    a.spin = between(world, -2.f, 2.f);
    d.asteroids.push_back(a);
}

void launchEnemy(World& world) {
    DoomsdayState& d = world.doomsday;
    DoomsdayEnemy e;
    e.position = {d.scrollX + 850.f, between(world, 80.f, 520.f)};
    e.kind = d.nextEnemyKind;
    // The kinds alternate chaser, gunner, chaser ..., starting from nextEnemyKind's 0.
    d.nextEnemyKind = 1 - d.nextEnemyKind;
    d.enemies.push_back(e);
}

void launchGemRow(World& world) {
    DoomsdayState& d = world.doomsday;
    float base = between(world, 80.f, 520.f);
    // Five gems 34 px apart on a gentle sine wave around one random height.
    for (int i = 0; i < 5; ++i)
        d.gems.push_back({d.scrollX + 840.f + 34.f * float(i), base + 30.f * std::sin(0.8f * float(i))});
}

// The gunner: to x = scroll + 640, bobbing; a shot at the player each time
// its age passes a multiple of 1.8 s between 1 and 7; then away.
void moveGunner(World& world, DoomsdayEnemy& e, float before, float dt) {
    DoomsdayState& d = world.doomsday;
    // Until age 7 it heads for 640 px into the view at no more than 320 px per second; after that
    // it leaves to the right, and enemyGone drops it past 950.
    float goal = e.age > 7.f ? d.scrollX + 1000.f : d.scrollX + 640.f;
    float step = 320.f * dt;
    e.position.x += std::clamp(goal - e.position.x, -step, step);
    e.position.y += 70.f * std::cos(1.6f * e.age) * dt;
    // Compares the count of 1.8 s periods before and after this frame, so it fires once at each
    // boundary crossed: at ages 1.8, 3.6 and 5.4.
    if (e.age >= 1.f && e.age <= 7.f && std::floor(e.age / 1.8f) > std::floor(before / 1.8f)) {
        sf::Vector2f aim = d.player - e.position;
        fireShot(d, e.position, std::atan2(aim.y, aim.x), 240.f);
    }
}

bool enemyGone(const DoomsdayState& d, const DoomsdayEnemy& e) {
    return e.position.x < d.scrollX - 100.f || (e.kind == 1 && e.age > 7.f && e.position.x > d.scrollX + 950.f);
}

}  // namespace

float length(sf::Vector2f v) { return std::hypot(v.x, v.y); }
sf::Vector2f unit(sf::Vector2f v) {
    float l = length(v);
    // A zero vector gives (1, 0) instead of a division by zero.
    return l > 1e-6f ? v / l : sf::Vector2f(1.f, 0.f);
}
bool moveTowards(sf::Vector2f& from, sf::Vector2f to, float step) {
    sf::Vector2f gap = to - from;
    float l = length(gap);
    // Within one step it lands exactly on the target and reports arrival, so there is no
    // overshoot.
    if (l <= step) {
        from = to;
        return true;
    }
    from += gap / l * step;
    return false;
}
float between(World& world, float lo, float hi) { return lo + (hi - lo) * randomFraction(world.random); }

void fireShot(DoomsdayState& d, sf::Vector2f from, float angle, float speed) {
    d.shots.push_back({from, {std::cos(angle) * speed, std::sin(angle) * speed}});
}

void flyPlayer(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    if (d.phase != DoomFlight && d.phase != DoomFight) return;
    const PlayInput& in = world.input;
    sf::Vector2f dir(float(int(in.flyRight) - int(in.flyLeft)), float(int(in.flyDown) - int(in.flyUp)));
    // A diagonal is scaled by about 1/√2, so it is no faster than flying straight.
    if (dir.x != 0.f && dir.y != 0.f) dir *= 0.7071f;
    // During a dash the keys are ignored: the player moves at 820 px per second along the
    // direction fixed when the dash began.
    if (d.dashTime > 0.f)
        d.player += d.dashDirection * (kDashSpeed * dt);
    else
        d.player += dir * ((d.phase == DoomFight ? kFightFlySpeed : kFlySpeed) * dt);
    // Clamped here after the move, and again at the frame's end after hurts and pushes.
    keepPlayerOnScreen(world);
}

float playTop(const World& world) { return kDoomTopBarBottom + playerRadius(world); }

void keepPlayerOnScreen(World& world) {
    DoomsdayState& d = world.doomsday;
    if (d.phase != DoomFlight && d.phase != DoomFight) return;
    d.player.x = std::clamp(d.player.x, d.scrollX + 30.f, d.scrollX + 770.f);
    d.player.y = std::clamp(d.player.y, playTop(world), 560.f);
}

void spawnFlightThings(World& world) {
    DoomsdayState& d = world.doomsday;
    if (d.flightTime >= kLaunchUntil) return;
    float dt = world.dt;
    // The interval shrinks by 0.006 s for each flight second: 0.52 s at 30 s and 0.358 s at 57 s,
    // so the 0.33 s floor is never reached before launching stops.
    float asteroidEvery = std::max(0.7f - 0.006f * d.flightTime, 0.33f);
    // Subtracting the interval, rather than resetting the timer, lets a long frame launch several
    // and carries the leftover time over.
    for (d.asteroidTimer += dt; d.asteroidTimer >= asteroidEvery; d.asteroidTimer -= asteroidEvery)
        launchAsteroid(world);
    for (d.enemyTimer += dt; d.enemyTimer >= kEnemyEvery; d.enemyTimer -= kEnemyEvery) launchEnemy(world);
    for (d.gemTimer += dt; d.gemTimer >= kGemRowEvery; d.gemTimer -= kGemRowEvery) launchGemRow(world);
}

void moveAsteroids(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    float r = playerRadius(world);
    for (Asteroid& a : d.asteroids) {
        a.position += a.velocity * dt;
        a.angle += a.spin * dt;
        // Only the flight hurts; the hit distance is 0.85 of the asteroid's radius plus 0.8 of the
        // player's.
        if (d.phase == DoomFlight && length(a.position - d.player) < 0.85f * a.radius + 0.8f * r)
            hurtFlight(world, a.position, 12.f);
    }
    // Dropped once 120 px past the view's left edge.
    std::erase_if(d.asteroids, [&](const Asteroid& a) { return a.position.x < d.scrollX - 120.f; });
}

void moveEnemies(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    float reach = 16.f + playerRadius(world);
    for (DoomsdayEnemy& e : d.enemies) {
        float before = e.age;
        e.age += dt;
        if (e.kind == 0)
            e.position += unit(d.player - e.position) * (75.f * dt) + sf::Vector2f(-40.f * dt, 0.f);
        else
            moveGunner(world, e, before, dt);
    }
    std::erase_if(d.enemies, [&](const DoomsdayEnemy& e) {
        // In the flight, touching an enemy destroys it and gives back 3 energy, up to 100; the
        // predicate does this and removes it in one pass.
        if (d.phase == DoomFlight && length(e.position - d.player) < reach) {
            addBurst(world, e.position, 26.f);
            d.energy = std::min(d.energy + 3.f, 100.f);
            playSound(world, "stomp");
            return true;
        }
        return enemyGone(d, e);
    });
}

void takeGems(World& world) {
    DoomsdayState& d = world.doomsday;
    float reach = 10.f + playerRadius(world);
    std::erase_if(d.gems, [&](sf::Vector2f g) {
        if (d.phase == DoomFlight && length(g - d.player) < reach) {
            // Each gem gives 4 energy, up to 100.
            d.energy = std::min(d.energy + 4.f, 100.f);
            playSound(world, "gem");
            return true;
        }
        return g.x < d.scrollX - 50.f;
    });
}

void moveShots(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    float reach = 6.f + 0.8f * playerRadius(world);
    std::erase_if(d.shots, [&](DoomsdayShot& s) {
        s.position += s.velocity * dt;
        // A shot that reaches the player is used up: in the flight it drains 8 energy, in the
        // fight it costs a heart, each subject to protection.
        if (length(s.position - d.player) < reach && (d.phase == DoomFlight || d.phase == DoomFight)) {
            if (d.phase == DoomFlight) hurtFlight(world, s.position, 8.f);
            else loseFightHeart(world);
            return true;
        }
        // Otherwise the shot is dropped once it is more than 50 px outside the view's horizontal
        // span, or outside y -50 to 650.
        return s.position.x < d.scrollX - 50.f || s.position.x > d.scrollX + 850.f || s.position.y < -50.f ||
               s.position.y > 650.f;
    });
}

void hurtFlight(World& world, sf::Vector2f source, float amount) {
    DoomsdayState& d = world.doomsday;
    // 1 s of protection after each hurt, so staying inside one asteroid for several frames drains
    // its 12 energy only once.
    if (d.protection > 0.f) return;
    d.energy = std::max(d.energy - amount, 0.f);
    playSound(world, "hurt");
    d.protection = 1.f;
    // Pushed 40 px straight away from the source; keepPlayerOnScreen then brings him back within
    // bounds.
    d.player += unit(d.player - source) * 40.f;
    addBurst(world, d.player, 22.f);
}

}  // namespace doom
