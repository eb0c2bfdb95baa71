#pragma once
#include <string>

// A connection to the X display held for the whole run. Opening it first
// tells whether a window can be made at all; keeping it open means the
// server never sees its last client leave and reset itself just as the
// game's window connects (a fresh X server does that).
struct DisplayHold {
    void* display = nullptr;  // the Xlib Display, or null
    DisplayHold() = default;
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
    ~DisplayHold();
};

// Connects; false when the display does not answer, with `name` the
// display that was tried (DISPLAY, or "(not set)").
bool holdDisplay(DisplayHold& hold, std::string& name);
