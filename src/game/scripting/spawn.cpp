/*
 * Turns a script's spawn request into a spot near the player, or none. spawnKindFromName maps a
 * name to a kind. spawnPoint offsets the player's position by the optional args and keeps x inside
 * the course with clampToCourse. It then looks up the ground at that clamped x and applies each
 * kind's ground rule and count limit.
 */
#include "game/scripting/spawn.h"

#include <cmath>

#include "game/course/course.h"

std::optional<SpawnKind> spawnKindFromName(const std::string& name) {
    // Names match exactly, case included; any other name gives nothing.
    if (name == "gem") return SpawnKind::Gem;
    if (name == "crawler") return SpawnKind::Crawler;
    if (name == "buzzer") return SpawnKind::Buzzer;
    if (name == "spring") return SpawnKind::Spring;
    return std::nullopt;
}

float clampToCourse(float x, float courseWidth) {
    float hi = courseWidth - 20.f;
    // Written as !(x > 20) so that a NaN x also lands on 20, since every comparison with NaN is
    // false.
    if (!(x > 20.f)) return 20.f;
    // On a course 30 wide, hi is 10, left of the margin, so x goes to 20 rather than 10.
    if (x > hi) return hi > 20.f ? hi : 20.f;
    return x;
}

namespace {

float argOr(std::span<const float> args, std::size_t i, float fallback) {
    // A missing or NaN argument takes the default, so a script can pass NaN for the sideways
    // offset and still give an up/down one.
    if (i >= args.size() || std::isnan(args[i])) return fallback;
    return args[i];
}

}  // namespace

std::optional<sf::Vector2f> spawnPoint(SpawnKind kind, std::span<const float> args,
                                       const SpawnWorld& world) {
    float x = clampToCourse(world.player.x + argOr(args, 0, kSpawnSideways), world.courseWidth);
    float y = world.player.y + argOr(args, 1, kSpawnUpDown);
    static const std::vector<sf::Vector2f> noGround;
    float ground = groundHeightAt(world.groundLine ? *world.groundLine : noGround, x);
    // Ground at 600 or deeper counts as none, so crawlers and springs are refused over pits.
    bool hasGround = ground < 600.f;
    bool badnikRoom = world.badnikCount < kSpawnBadnikLimit;
    switch (kind) {
        case SpawnKind::Gem: return sf::Vector2f(x, y);
        case SpawnKind::Crawler:
            if (hasGround && badnikRoom) return sf::Vector2f(x, ground - 14.f);
            return std::nullopt;
        case SpawnKind::Buzzer:
            if (badnikRoom) return sf::Vector2f(x, y);
            return std::nullopt;
        case SpawnKind::Spring:
            if (hasGround && world.springCount < kSpawnSpringLimit) return sf::Vector2f(x, ground);
            return std::nullopt;
    }
    return std::nullopt;
}
