#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

// The boss of rounds 2 and 3: its state, its shots and the rules shared by
// its files (boss_*.cpp). One BossState lives in the round (world.round.boss)
// and is reset by every round start.

struct World;

// The ten machines: round 2 and round 3 of each zone style, and the two
// fights of the last zone of a world.
enum class BossKind {
    PropellerBot,   // round 2, open land
    HoverPod,       // round 3, open land
    LaserDrone,     // round 2, machine world
    NeonMech,       // round 3, machine world
    PufferBot,      // round 2, water
    Submarine,      // round 3, water
    FlameSpinner,   // round 2, hot ground
    MagmaDriller,   // round 3, hot ground
    NovaSentinel,   // round 2, last zone
    EclipseEngine,  // round 3, last zone
};

// Boss phases. 1, 2 and 5 are shared by every boss; 3 and 4 are the low
// rest after an attack; the attack phases belong to one boss each.
namespace BossPhase {
constexpr int None = 0;
constexpr int Arriving = 1;
constexpr int Patrol = 2;
constexpr int Sinking = 3;  // down to the rest height (land, sink or drop)
constexpr int Resting = 4;  // low and open to stomps for the rest time
constexpr int Rising = 5;
// Propeller Bot and Hover Pod.
constexpr int SweepLow = 6;    // flies low to its own side
constexpr int SweepWait = 7;   // 0.5 s there
constexpr int Sweep = 8;       // across to the far side
constexpr int SlamFollow = 9;  // follows the player, then holds
constexpr int SlamDrop = 10;
// Laser Drone.
constexpr int LaserAim = 11;
constexpr int LaserBeam = 12;
// Neon Mech.
constexpr int MechVolley = 13;
constexpr int MechPause = 14;
constexpr int FloorWarn = 15;
constexpr int FloorCharged = 16;
// Puffer Bot.
constexpr int PuffUp = 17;
constexpr int PuffPause = 18;
// Submarine.
constexpr int Torpedoes = 19;
constexpr int TorpedoPause = 20;
constexpr int Whirlpool = 21;
// Flame Spinner.
constexpr int SpinChase = 22;
constexpr int SpinThrow = 23;
// Magma Driller.
constexpr int DrillDown = 24;
constexpr int Underground = 25;
constexpr int DrillUp = 26;
constexpr int RockDrop = 27;
constexpr int RockPause = 28;
// Nova Sentinel.
constexpr int DashAim = 29;
constexpr int Dash = 30;
constexpr int HomingRings = 31;
constexpr int LaneRain = 32;
// Eclipse Engine.
constexpr int Spiral = 33;
constexpr int StompWait = 34;    // before it is moved above the player
constexpr int StompFollow = 35;  // above the player, then holding
constexpr int StompDrop = 36;
constexpr int StompLanded = 37;
// The end of the fight.
constexpr int Defeated = 40;
constexpr int Escaping = 41;
constexpr int Beaten = 42;
}  // namespace BossPhase

// A shot flying in a straight line (aimed, burst and spiral shots) or a
// falling rock (the same record; rocks add gravity).
struct BossShot {
    sf::Vector2f position;
    sf::Vector2f velocity;
};

struct HomingShot {
    sf::Vector2f position;
    sf::Vector2f velocity;
    float age = 0.f;
    bool turned = false;
    float homingSpeed = 0.f;
};

struct Torpedo {
    sf::Vector2f position;
    float direction = 1.f;
};

// A wave running along the ground.
struct Shockwave {
    float x = 0.f;
    float direction = 1.f;
};

struct BossShots {
    std::vector<BossShot> aimed;
    std::vector<BossShot> bursts;
    std::vector<BossShot> spirals;
    std::vector<HomingShot> homing;
    std::vector<BossShot> rocks;
    std::vector<Torpedo> torpedoes;
    std::vector<Shockwave> shockwaves;
};

// A puff of the smoke a beaten boss trails.
struct SmokePuff {
    sf::Vector2f position;
    float radius = 20.f;
    float age = 0.f;
    float life = 0.8f;
};

struct BossState {
    BossKind kind = BossKind::PropellerBot;
    bool faster = false;  // the Laser Drone of world 0's machine zone
    bool gentle = false;  // the Eclipse Engine of world 0
    int phase = BossPhase::None;
    sf::Vector2f position;
    float baseHeight = 250.f;
    int hitPoints = 0;
    int maxHitPoints = 0;
    float hitCooldown = 0.f;
    float phaseTime = 0.f;
    float subTimer = 0.f;
    float direction = 1.f;
    float farSide = 0.f;
    bool alternate = true;  // true: the boss's first attack of a pair comes next
    int volleyCount = 0;
    int attackCycle = 0;
    int repeatCount = 0;
    float orbitRadius = 55.f;
    float orbitAngle = 0.f;
    // Where the current low rest goes, and for how long.
    float restY = 480.f;
    float restSpeed = 250.f;
    float restTime = 2.f;
    sf::Vector2f target;  // aim of a dash
    float spin = 0.f;     // turn of the next ring or spiral volley (radians)
    int emptyLane = 0;    // the lane the rain leaves free on its way out
    float smokeTimer = 0.f;
    BossShots shots;
    std::vector<SmokePuff> smoke;
};

constexpr float kBossRadius = 40.f;
constexpr float kBossLandY = 486.f;  // centre of a boss standing on the arena floor

// Which boss a round has, its title (NAME is the boss character's name in
// capitals), its hit points and its hovering height.
BossKind bossKindFor(int world, int zone, int round);
std::string bossTitle(int world, int zone, int round);
int bossMaxHitPoints(int world, int zone, int round);
float bossBaseHeight(int world, int zone, int round);

// 1 + 0.12 for every point lost.
float bossSpeedFactor(const BossState& b);
// Hit points at or below half the maximum (integer division).
bool bossHalfHealth(const BossState& b);
// The boss can be hit or touched (not arriving, underground, defeated, too
// low, or about to be moved above the player).
bool bossTouchable(const BossState& b);
// Phase names for tools and tests ("Patrol", "LaserBeam", ...).
const char* bossPhaseName(int phase);
// "PROPELLER BOT" ... the machine's name.
const char* bossMachineName(BossKind kind);

// The fight's steps in a frame of play. A round start resets the boss (full
// hit points, the fight not begun); the boss step runs after falling out,
// and its shots after the bombs.
void resetBoss(World& world);
void updateBoss(World& world);
void updateBossShots(World& world);
