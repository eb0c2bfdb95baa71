#pragma once

#include "game/core/play_input.h"

struct World;

// One frame: the wing flap the input asks for, the player's timers (every
// frame whatever the screen), then a frame of play or of the placing screen
// unless paused or away. Events are added to world.events; the caller takes
// them.
void tickWorld(World& world, float dt, const PlayInput& input);

// A frame of play on the play screen (not paused), in the game's fixed
// order. runPlaySteps is everything up to the goal; endPlayFrame is the
// round transition or the restart after death; playFrame runs both.
void playFrame(World& world);
void runPlaySteps(World& world);
void endPlayFrame(World& world);

// A frame of the debug placing screen: free flight while the round's
// objects run.
void placingFrame(World& world);
