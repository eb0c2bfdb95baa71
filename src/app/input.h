#pragma once
#include <SFML/Window/Keyboard.hpp>
#include <array>

// Held keys of this frame. The loop fills it from the keyboard while the
// window has focus; tests set it directly, so play runs without a window.
struct InputState {
    std::array<bool, sf::Keyboard::KeyCount> held{};
};

struct GameState;

bool isKeyHeld(const GameState& gs, sf::Keyboard::Key key);
void setKeyHeld(GameState& gs, sf::Keyboard::Key key, bool down);
void releaseAllKeys(GameState& gs);
