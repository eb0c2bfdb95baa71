#pragma once
#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <string>
#include <vector>

struct World;

// The living things of a round besides the player: badniks and their shots,
// bombs, placed objects, and the particle bursts and sparkles of play.

struct Badnik {
    sf::Vector2f home;
    sf::Vector2f position;
    BadnikKind kind = BadnikKind::Crawler;
    float clock = 0.f;
    bool alive = true;
};

struct Shot {
    sf::Vector2f position;
    sf::Vector2f velocity;
};

struct Bomb {
    sf::Vector2f position;
    float fallSpeed = 0.f;
};

// Kinds are indices into the debug item list (1 spikes, 3 special portal,
// 4 end portal, 5-11 Secret Stones, 12 divine portal, 13-19 Divine Stones).
struct PlacedObject {
    int kind = 1;
    sf::Vector2f position;
};

struct Particle {
    sf::Vector2f position;
    sf::Vector2f velocity;
    float age = 0.f;
    float life = 0.5f;
    float size = 3.f;
    sf::Color colour;
    int shape = 0;  // 0 a spark of a burst, 1 a twinkling star of a sparkle, 2 a trail blob
};

struct ObjectsState {
    std::vector<Badnik> badniks;
    std::vector<Shot> shots;
    std::vector<Bomb> bombs;
    std::vector<PlacedObject> placed;
    std::vector<Particle> particles;
    int debugSelection = 0;
};

// Upper bounds that keep a frame cheap however much is placed or fired.
constexpr std::size_t kMaxShots = 2000;
constexpr std::size_t kMaxBombs = 2000;
constexpr std::size_t kMaxPlaced = 2000;
constexpr std::size_t kMaxPlatforms = 1000;
constexpr std::size_t kMaxParticles = 3000;

constexpr int kDebugItemCount = 20;
// Item kinds of the debug list that have a meaning of their own.
constexpr int kPlacedCloud = 0;
constexpr int kPlacedSpikes = 1;
constexpr int kPlacedBomb = 2;
constexpr int kPlacedSpecialPortal = 3;
constexpr int kPlacedEndPortal = 4;
constexpr int kPlacedFirstSecretStone = 5;  // 5 ... 11, in the stone order
constexpr int kPlacedDivinePortal = 12;
constexpr int kPlacedFirstDivineStone = 13;  // 13 ... 19, Divine Stones 1 ... 7
inline bool isSecretStoneKind(int k) {
    return k >= kPlacedFirstSecretStone && k < kPlacedFirstSecretStone + 7;
}
inline bool isDivineStoneKind(int k) {
    return k >= kPlacedFirstDivineStone && k < kPlacedFirstDivineStone + 7;
}
const std::string& debugItemName(int kind);

// Round start: clears shots, bombs and particles, turns the course's spikes
// into placed spikes. (The round loader fills the badnik list itself.)
void resetRoundObjects(World& world);
void addBadnik(World& world, BadnikKind kind, sf::Vector2f home, float clock);

// Effects shown at a point: a burst of particles of the given radius, a sparkle.
void addBurst(World& world, sf::Vector2f at, float radius);
void addSparkle(World& world, sf::Vector2f at);
// A blob of colour left behind (the Divine Form's trail), fading in 0.35 s.
void addTrailParticle(World& world, sf::Vector2f at, sf::Color colour, float size);

// The frame steps, in the order play calls them.
void updateBadniks(World& world);
void updateBuzzerShots(World& world);
void updateSpikePit(World& world);
void updateHazards(World& world);
void updateJets(World& world);
void updateLifts(World& world);
// Returns true when an object ended the round or opened a special stage;
// play then skips the rest of the frame's object steps.
bool updatePlacedObjects(World& world);
// Whether the player touches a placed portal that opens a stage (open or not).
bool touchesPlacedPortal(const World& world);
void updateBombs(World& world);
void updateParticles(World& world, float dt);

// The debug placing screen.
void placeDebugItem(World& world, sf::Vector2f at);
void removeDebugItem(World& world, sf::Vector2f at);
void moveDebugItemSelection(World& world, int step);
// The placing screen's help text for the selected item.
std::string debugPlacingText(const World& world);
