#pragma once

// SIGTERM and SIGINT ask the game to close exactly like the window's close
// button (progress and settings are saved, exit code 0).
void installCloseSignals();
bool closeSignalReceived();
