#pragma once

struct GameState;

// One frame of the play core for the screen shown: the core learns which
// play screen is up and whether it is paused, runs with this frame's
// actions, and the shell then carries out what the frame asked for.
void runWorldFrame(GameState& gs);

// The first half of that: tells the core the screen, the pause, dt and the
// held actions, without running anything.
void prepareWorldFrame(GameState& gs);

// Carries out, in order, the events the play core recorded (sounds,
// achievements, the round card, saving, leaving for the editor or the
// lobby, the special stage) and clears them.
void applyPlayEvents(GameState& gs);
