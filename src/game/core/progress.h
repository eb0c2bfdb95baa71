#pragma once

// Progress of the game being played: what a save slot stores besides the
// round and position.
struct Progress {
    int world = 0;      // chosen world
    int character = 0;  // chosen character within the world
    int stonesMask = 0;
    int templeOpened = 0;
    int divineMask = 0;
    int highestAct = -1;
};
