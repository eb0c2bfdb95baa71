#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>

struct World;

// The hidden temple: a hall the player walks in, with seven carved slots
// for the Divine Stones and a doorway back to the course. The first visit
// opens with a short sequence.
enum class TempleStep { Dark = 0, Title = 1, Slots = 2, Reveal = 3, Walking = 4 };

struct TempleState {
    TempleStep step = TempleStep::Walking;
    float stepTime = 0.f;
    float sequenceTime = 0.f;  // since the opening sequence began
    sf::Vector2f runner;       // the player's centre in the hall
    float velocityY = 0.f;
    bool onFloor = true;
    bool warningOpen = false;
    bool awayFromSlot = false;  // left the glowing slot once since entering or cancelling
    float time = 0.f;           // since entering, for the lights
};

constexpr float kTempleFloorY = 520.f;
constexpr float kTempleLeft = 40.f, kTempleRight = 760.f;
constexpr float kTempleDoorwayX = 735.f, kTempleDoorwayY = 468.f;
constexpr float kTempleDoorwayReach = 45.f;
// The opening sequence's steps, in seconds, and the slots' pace in it.
constexpr float kTempleStepSeconds[4] = {1.2f, 2.4f, 1.6f, 5.7f};
constexpr float kTempleSlotPace = 0.7f;

// Where carved slot k (Divine Stone k + 1) stands.
sf::Vector2f templeSlotPosition(int k);
// The first sleeping Divine Stone (its slot glows), or -1 when all are awake.
int firstSleepingStone(int divineMask);
// How many carved slots the opening sequence shows by now (7 once done).
int templeSlotsShown(const TempleState& t);

// Entering: the runner at the middle of the floor; the opening sequence
// on the first visit.
void enterTemple(World& world);
// A frame in the hall: the sequence, or walking, the slot and the doorway.
void templeFrame(World& world);
// Enter: into the divine stage of the glowing slot, when the warning shows.
void confirmTempleWarning(World& world);
// Esc: closes the warning, or leaves while walking.
void templeEscape(World& world);

std::string templeTitle(const World& world);
std::string templeWarning(const World& world);
