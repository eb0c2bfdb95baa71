#include "app/input.h"

#include "app/game_state.h"

namespace {

bool held(const InputState& input, sf::Keyboard::Key key) {
    return key >= 0 && key < sf::Keyboard::KeyCount && input.held[size_t(key)];
}

}  // namespace

bool isKeyHeld(const GameState& gs, sf::Keyboard::Key key) { return held(gs.input, key); }

void setKeyHeld(GameState& gs, sf::Keyboard::Key key, bool down) {
    if (key >= 0 && key < sf::Keyboard::KeyCount) gs.input.held[size_t(key)] = down;
}

void releaseAllKeys(GameState& gs) { gs.input.held.fill(false); }

bool isFlapKey(sf::Keyboard::Key key) { return key == sf::Keyboard::F; }

PlayInput playInputFrom(const InputState& input) {
    using K = sf::Keyboard;
    PlayInput in;
    in.left = held(input, K::A);
    in.right = held(input, K::D);
    in.jump = held(input, K::W) || held(input, K::Space);
    in.flyLeft = held(input, K::A) || held(input, K::Left);
    in.flyRight = held(input, K::D) || held(input, K::Right);
    in.flyUp = held(input, K::W) || held(input, K::Up);
    in.flyDown = held(input, K::S) || held(input, K::Down);
    in.dash = held(input, K::Space);
    return in;
}
