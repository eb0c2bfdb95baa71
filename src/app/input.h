#pragma once
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <array>

#include "app/controls.h"
#include "game/core/play_input.h"

// Held keys of this frame. The loop fills it from the keyboard while the
// window has focus, and the pads add the actions their buttons and stick are
// bound to; tests set it directly, so play runs without a window.
struct InputState {
    std::array<bool, sf::Keyboard::KeyCount> held{};
    // Actions the pads hold this frame (their bound buttons, the stick's
    // left and right).
    std::array<bool, kActionCount> padHeld{};
    // A pad button bound to the screenshot asked for one; the loop takes it.
    bool screenshotWanted = false;
    // The mouse: its buttons held and where it points, in menu coordinates.
    bool leftButton = false, rightButton = false;
    sf::Vector2f pointer{-1.f, -1.f};
};

struct GameState;

bool isKeyHeld(const GameState& gs, sf::Keyboard::Key key);
void setKeyHeld(GameState& gs, sf::Keyboard::Key key, bool down);
void releaseAllKeys(GameState& gs);

// The play actions the held keys and pads ask for, through the player's
// controls: left and right run, jump jumps; debug flight (and the Doomsday
// Zone's flight) also takes the arrow keys, the jump keys to rise and the
// fly-down keys to sink. Space always dashes in the Doomsday Zone, so it never
// also flies up there. (The flap is a press, not a hold: its key's event asks
// for it.) Without controls: the default ones.
PlayInput playInputFrom(const InputState& input, const Controls& controls);
PlayInput playInputFrom(const InputState& input);
