#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>

#include "game/core/key_names.h"
#include "game/special/special_grid.h"

struct World;

// The sphere stage: the runner crosses a wrapping grid; blue spheres turn
// red when run over, a red one ends the stage; turning and landing happen
// only at cell centres.
enum class SpecialPhase { Intro = 0, Running = 1, Won = 2, Lost = 3 };

struct SpecialStageState {
    SpecialGrid grid{};
    int blueLeft = 0;
    sf::Vector2f position{8.f, 8.f};  // in cells: x column, y row
    int direction = 0;                // 0 up, 1 right, 2 down, 3 left
    float baseSpeed = 3.f;
    float clock = 0.f;
    SpecialPhase phase = SpecialPhase::Intro;
    float phaseTime = 0.f;
    bool divine = false;
    int divineIndex = 0;  // k: the stage awakens Divine Stone k + 1
    int pendingTurn = 0;  // -1 left, +1 right, taken at the next centre
    int jumpCellsLeft = 0;
    float jumpProgress = 0.f, jumpLength = 0.f;
    bool queuedJump = false;
    float viewAngle = 0.f, viewTarget = 0.f;  // degrees
    std::string resultText;                   // the win or loss text
};

constexpr float kSpecialIntroSeconds = 2.f;
constexpr float kSpecialWonSeconds = 4.f;
constexpr float kSpecialLostSeconds = 2.5f;
constexpr float kSpecialTopSpeed = 7.f;

// Unit step of a direction, in cells.
sf::Vector2i specialStep(int direction);

// A fresh stage for a level (0-6 ordinary, 7-13 divine).
void startSpecialStage(SpecialStageState& s, int level);

enum class SpecialKey { TurnLeft, TurnRight, Jump };
// A key pressed on the stage (only while it runs).
void pressSpecialKey(SpecialStageState& s, SpecialKey key);

// A frame of the stage: the intro, the run with every cell centre reached,
// the result's pause and the way back to the course.
void specialStageFrame(World& world);

// The text over the stage now: the intro, the count, or the result.
std::string specialStageText(const SpecialStageState& s, const KeyNames& keys = {});
// The jump's share done, 0 ... 1 (0 without a jump).
float specialJumpShare(const SpecialStageState& s);
