#pragma once

struct World;

// A frame of play on the play screen (not paused), in the game's fixed
// order. runPlaySteps is everything up to the goal; endPlayFrame is the
// round transition or the restart after death; playFrame runs both.
void playFrame(World& world);
void runPlaySteps(World& world);
void endPlayFrame(World& world);

// A frame of the debug placing screen: free flight while the round's
// objects run.
void placingFrame(World& world);
