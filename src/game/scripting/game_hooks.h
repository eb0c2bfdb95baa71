#pragma once
#include <span>
#include <string>
#include <string_view>

#include "script/runtime.h"

struct World;

// The game variables and commands that scripts reach, over the live game
// state: hearts, gems and air of the round, the player's circle and
// velocity, and the movement settings.

constexpr int kScriptMaxHearts = 3;
constexpr float kScriptMaxAir = 30.f;

// Hooks whose callbacks read and write `world`; they hold a reference, so
// they must not outlive it.
zelk::ScriptHooks makeGameHooks(World& world);

bool getGameVariable(const World& world, const std::string& name, float& value);
// Applies the write with the variable's clamp; NaN writes are ignored.
bool setGameVariable(World& world, const std::string& name, float value);

// The same variables by number: resolveGameVariable gives a game
// variable's number, or -1 for any other name. Read-only variables ignore
// writes; a number that is no game variable reads 0 and ignores writes.
int resolveGameVariable(std::string_view name);
float getGameVariableById(const World& world, int id);
void setGameVariableById(World& world, int id, float value);
void runGameCommand(World& world, const zelk::Stmt& stmt, std::span<const float> args,
                    const std::string& text);

// The horizontal velocity a script sees and sets: the part of the player's
// sideways speed that carries from frame to frame (the dash speed).
float playerHorizontalVelocity(const World& world);
void setPlayerHorizontalVelocity(World& world, float vx);
