#pragma once
#include "platform/drop_window.h"

// Where the mouse pointer is (in the window's pixels) and which of its
// buttons are down.
struct PointerReading {
    int x = 0;
    int y = 0;
    bool left = false;
    bool right = false;
};

// Reads the pointer with one question to the X server. The window library
// asks once for the position and once more for each button, and the game
// wants the position for each event of a frame as well: a round trip each,
// and the X server shares the cores with the game. False (and `reading`
// untouched) without a window of our own.
bool readPointer(const DropWindow& target, PointerReading& reading);
