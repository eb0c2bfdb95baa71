/*
 * Turns the frame's held keys and pad actions into play input through the player's bindings. held
 * treats a key outside 0 to KeyCount, such as a negative unknown key, as not held, so a bad
 * binding never reads past the array. actionHeld tries every key bound to an action before the
 * pad's flag for it.
 */
#include "app/input.h"

#include "app/game_state.h"

namespace {

using K = sf::Keyboard;

bool held(const InputState& input, K::Key key) {
    return key >= 0 && key < K::KeyCount && input.held[size_t(key)];
}

// Any of the action's keys, or a pad holding it.
bool actionHeld(const InputState& input, const Controls& controls, Action action) {
    for (K::Key key : controls.of(action).keys)
        if (held(input, key)) return true;
    return input.padHeld[size_t(action)];
}

}  // namespace

bool isKeyHeld(const GameState& gs, K::Key key) { return held(gs.input, key); }

void setKeyHeld(GameState& gs, K::Key key, bool down) {
    if (key >= 0 && key < K::KeyCount) gs.input.held[size_t(key)] = down;
}

void releaseAllKeys(GameState& gs) {
    gs.input.held.fill(false);
    gs.input.padHeld.fill(false);
}

PlayInput playInputFrom(const InputState& input, const Controls& controls) {
    PlayInput in;
    in.left = actionHeld(input, controls, Action::Left);
    in.right = actionHeld(input, controls, Action::Right);
    in.jump = actionHeld(input, controls, Action::Jump);
    in.flyLeft = in.left || held(input, K::Left);
    in.flyRight = in.right || held(input, K::Right);
    bool jumpKeyUp = false;
    for (K::Key key : controls.of(Action::Jump).keys)
        if (key != K::Space && held(input, key)) jumpKeyUp = true;
    in.flyUp = jumpKeyUp || held(input, K::Up);
    in.flyDown = actionHeld(input, controls, Action::FlyDown) || held(input, K::Down);
    in.dash = held(input, K::Space) || input.padHeld[size_t(Action::Jump)];
    return in;
}

PlayInput playInputFrom(const InputState& input) {
    // Built once on the first call and reused after that.
    static const Controls defaults = defaultControls();
    return playInputFrom(input, defaults);
}
