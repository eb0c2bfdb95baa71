#pragma once

struct GameState;

// The two hand-over files in the app-data folder, looked at twice a second.
void pollInboxFiles(GameState& gs);

// Dropped, command-line and announced files: the hidden conversation or mod
// installation, which runs off the frame (see startInstall); once a frame.
void handlePendingFiles(GameState& gs);
