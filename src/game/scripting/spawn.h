#pragma once
#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Where a script's "spawn" step puts a new object near the player.

enum class SpawnKind : int { Gem, Crawler, Buzzer, Spring };

constexpr int kSpawnBadnikLimit = 200;  // no crawler or buzzer beyond this many badniks
constexpr int kSpawnSpringLimit = 20;   // no spring beyond this many springs
// Spawned gems stop once the round's gem list (collected ones included)
// holds this many, so a runaway script cannot flood the round.
constexpr std::size_t kSpawnGemListLimit = 2000;
constexpr float kSpawnSideways = 200.f;
constexpr float kSpawnUpDown = -60.f;

std::optional<SpawnKind> spawnKindFromName(const std::string& name);

struct SpawnWorld {
    sf::Vector2f player;
    const std::vector<sf::Vector2f>* groundLine = nullptr;  // sorted by x
    float courseWidth = 0.f;
    int badnikCount = 0;
    int springCount = 0;
};

// The spot for the object (a crawler's centre 14 above the ground, a
// spring on the ground line), or nothing when it may not be made: ground
// objects need ground below 600 at that x, and the limits above hold.
// args: sideways offset (default 200), up/down offset (default -60).
std::optional<sf::Vector2f> spawnPoint(SpawnKind kind, std::span<const float> args,
                                       const SpawnWorld& world);

// x clamped to 20 .. width - 20 (20 when the course is narrower; NaN too).
float clampToCourse(float x, float courseWidth);
