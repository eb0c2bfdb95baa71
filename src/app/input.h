#pragma once
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <array>

#include "game/core/play_input.h"

// Held keys of this frame. The loop fills it from the keyboard while the
// window has focus, and the pads add theirs as the keys they stand for;
// tests set it directly, so play runs without a window.
struct InputState {
    std::array<bool, sf::Keyboard::KeyCount> held{};
    // The mouse: its buttons held and where it points, in menu coordinates.
    bool leftButton = false, rightButton = false;
    sf::Vector2f pointer{-1.f, -1.f};
};

struct GameState;

bool isKeyHeld(const GameState& gs, sf::Keyboard::Key key);
void setKeyHeld(GameState& gs, sf::Keyboard::Key key, bool down);
void releaseAllKeys(GameState& gs);

// The play actions the held keys ask for: A and D run, W or Space jumps;
// debug flight also takes the arrow keys, and S or Down to sink. (The flap
// is a press, not a hold: the F key's event asks for it.)
PlayInput playInputFrom(const InputState& input);

// The key that flaps the winged characters' wings (F).
bool isFlapKey(sf::Keyboard::Key key);
