#include "app/input.h"

#include "app/game_state.h"

bool isKeyHeld(const GameState& gs, sf::Keyboard::Key key) {
    return key >= 0 && key < sf::Keyboard::KeyCount && gs.input.held[size_t(key)];
}

void setKeyHeld(GameState& gs, sf::Keyboard::Key key, bool down) {
    if (key >= 0 && key < sf::Keyboard::KeyCount) gs.input.held[size_t(key)] = down;
}

void releaseAllKeys(GameState& gs) { gs.input.held.fill(false); }
