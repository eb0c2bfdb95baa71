#pragma once

// Starts the game: start-up, the main loop, and shutdown. Returns the
// program's exit code (1 when the font cannot be loaded). "--version" as the
// only argument prints the version and returns 0 at once.
int runGame(int argc, char** argv);
