#pragma once
#include <array>

struct GameState;

// Game controllers, with the common Xbox-style button numbering: A jumps and
// confirms, B goes back, Start pauses, a shoulder button flaps; the left stick
// and the d-pad move and walk the menu focus.

enum PadButton : int {
    PadA = 0,
    PadB = 1,
    PadX = 2,
    PadY = 3,
    PadLeftShoulder = 4,
    PadRightShoulder = 5,
    PadBack = 6,
    PadStart = 7,
};
constexpr int kPadButtonCount = 8;
// Stick deflection (percent) below which a stick counts as centred, so a worn
// stick does not drift.
constexpr float kPadDeadzone = 25.f;

// What every connected controller reports this frame, merged together.
struct PadReading {
    bool connected = false;
    std::array<bool, kPadButtonCount> buttons{};
    float stickX = 0.f, stickY = 0.f;  // left stick, -100 ... 100, y down
    float povX = 0.f, povY = 0.f;      // d-pad, -100 ... 100, y down
};

// The pad's state last frame, for telling presses from holds.
struct GamepadMemory {
    std::array<bool, kPadButtonCount> buttons{};
    int dirX = 0, dirY = 0;
    // A was pressed for a menu or a card: it does not jump until released.
    bool aUsedByMenu = false;
};

// Reads all connected controllers (sf::Joystick; a pad plugged in while the
// game runs shows up at once).
PadReading readPads();

// Direction held on the stick or d-pad: -1, 0 or 1 on each axis (y down).
void padDirection(const PadReading& pad, int& dx, int& dy);

// Applies one frame of pad input: held directions and A become held keys for
// play; presses run the menu focus, confirm, back, pause and flap.
void applyGamepad(GameState& gs, const PadReading& pad);
