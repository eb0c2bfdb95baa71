#pragma once

// Starts the game: start-up, the main loop, and shutdown. Returns the
// program's exit code (1 when the font cannot be loaded).
int runGame(int argc, char** argv);
