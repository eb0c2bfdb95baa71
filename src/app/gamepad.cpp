/*
 * Reads every connected joystick into one merged PadReading and turns it into game input each
 * frame. applyGamepad compares the reading with the GamepadMemory from the previous frame, so only
 * new button presses and new direction pushes act once (menu moves, A and B, bound actions).
 * holdActions rebuilds the held actions and held arrow keys from scratch every frame. While the
 * Controls page waits for a button, the pad only binds or cancels. Presses go through
 * handleKeyPressed and pressActionButton, so pad and keyboard share behaviour.
 */
#include "app/gamepad.h"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <cmath>

#include "app/game_state.h"
#include "app/loop.h"
#include "app/maker_play.h"
#include "app/screen_hooks.h"
#include "app/screens/controls_page.h"

namespace {

using K = sf::Keyboard;

// Keeps the stronger of two deflections, so several pads add up sensibly.
float stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Takes whichever of stick and d-pad is pushed further, so a pressed d-pad wins over a stick
// resting near the centre; the result is then cut at kPadDeadzone.
int axisDirection(float stick, float pov) {
    float v = stronger(stick, pov);
    if (v <= -kPadDeadzone) return -1;
    if (v >= kPadDeadzone) return 1;
    return 0;
}

// Merges into the shared reading: buttons are OR'd together and each axis keeps the stronger
// deflection. Buttons past kPadButtonCount are ignored, and axes a pad lacks read 0.
void readOnePad(unsigned id, PadReading& pad) {
    pad.connected = true;
    unsigned count = std::min(sf::Joystick::getButtonCount(id), unsigned(kPadButtonCount));
    for (unsigned b = 0; b < count; ++b)
        if (sf::Joystick::isButtonPressed(id, b)) pad.buttons[b] = true;
    auto axis = [id](sf::Joystick::Axis a) {
        return sf::Joystick::hasAxis(id, a) ? sf::Joystick::getAxisPosition(id, a) : 0.f;
    };
    pad.stickX = stronger(pad.stickX, axis(sf::Joystick::X));
    pad.stickY = stronger(pad.stickY, axis(sf::Joystick::Y));
    pad.povX = stronger(pad.povX, axis(sf::Joystick::PovX));
#ifdef _WIN32
    // The Windows driver reports the hat with up positive.
    pad.povY = stronger(pad.povY, -axis(sf::Joystick::PovY));
#else
    pad.povY = stronger(pad.povY, axis(sf::Joystick::PovY));
#endif
}

bool playRunning(const GameState& gs) { return isGameplayScreen(gs.screen) && !gs.paused; }

// A press of A: confirms cards and the temple warning, presses menu buttons.
// Returns whether the press was used (then it does not also jump).
bool pressA(GameState& gs) {
    switch (gs.screen) {
        case Screen::Maker:
            makerPadPress(gs, true);
            return true;
        case Screen::MessageCard:
        case Screen::TrueZelk:
            handleKeyPressed(gs, K::Enter, false);
            return true;
        case Screen::HiddenTemple:
            handleKeyPressed(gs, K::Enter, false);
            return false;
        case Screen::SpecialStage:
            handleKeyPressed(gs, K::Space, false);
            return true;
        default:
            if (playRunning(gs)) return false;
            pressPadFocus(gs);
            return true;
    }
}

void pressB(GameState& gs) {
    if (playRunning(gs)) return;
    if (gs.screen == Screen::Maker) {
        makerPadPress(gs, false);
        return;
    }
    // With the code field focused, B goes to the field's key handler instead of the screen's back
    // action.
    if (gs.screen == Screen::Multiplayer && multiplayerFieldFocused(gs))
        handleFieldKey(gs, K::Escape, false);
    else
        handleKeyPressed(gs, K::Escape, false);
}

void pressDirection(GameState& gs, int dx, int dy) {
    if (gs.screen == Screen::Maker) {
        makerPadMove(gs, dx, dy);
        return;
    }
    if (gs.screen == Screen::SpecialStage) {
        // applyGamepad passes one axis at a time, so exactly one of dx and dy is nonzero here.
        K::Key key = dx < 0 ? K::Left : dx > 0 ? K::Right : dy < 0 ? K::Up : K::Down;
        handleKeyPressed(gs, key, false);
        return;
    }
    if (!playRunning(gs)) movePadFocus(gs, dx, dy);
}

// Held directions and bound buttons become held actions for play; the
// directions also hold the arrow keys, which steer flights.
void holdActions(GameState& gs, const PadReading& pad, int dx, int dy) {
    // The comma operator marks the action and holds the arrow key in one statement.
    auto hold = [&gs](K::Key key) { setKeyHeld(gs, key, true); };
    std::array<bool, kActionCount>& actions = gs.input.padHeld;
    // Cleared first, so a released button or a centred stick stops its action this frame.
    actions.fill(false);
    if (dx < 0) actions[size_t(Action::Left)] = true, hold(K::Left);
    if (dx > 0) actions[size_t(Action::Right)] = true, hold(K::Right);
    if (dy < 0) hold(K::Up);
    if (dy > 0) hold(K::Down);
    for (int b = 0; b < kBindablePadButtons; ++b) {
        // A is skipped while a menu has used it, so confirming a card with A does not also jump
        // while the button stays down.
        if (!pad.buttons[size_t(b)] || (b == PadA && gs.menus.pad.aUsedByMenu)) continue;
        for (int a = 0; a < kActionCount; ++a)
            if (isActionPad(gs.controls, Action(a), b)) actions[size_t(a)] = true;
    }
}

// The Controls page waiting for a button: the first pressed one is bound, a
// push of the stick or d-pad cancels.
void bindPadOnControlsPage(GameState& gs, const PadReading& pad, int dx, int dy) {
    GamepadMemory& memory = gs.menus.pad;
    for (int b = 0; b < kBindablePadButtons; ++b) {
        // Only a newly pressed button counts, and the lowest number wins when several are new.
        if (pad.buttons[size_t(b)] && !memory.buttons[size_t(b)]) {
            controlsPagePadButton(gs, b);
            break;
        }
    }
    if (controlsPageWaiting(gs) && ((dx != 0 && dx != memory.dirX) || (dy != 0 && dy != memory.dirY)))
        cancelControlsWait(gs);
    // Marking A as used keeps a held A from jumping once the page is left; the mark clears when A
    // is released.
    if (pad.buttons[PadA]) memory.aUsedByMenu = true;
}

}  // namespace

PadReading readPads() {
    PadReading pad;
    for (unsigned id = 0; id < sf::Joystick::Count; ++id)
        if (sf::Joystick::isConnected(id)) readOnePad(id, pad);
    return pad;
}

void padDirection(const PadReading& pad, int& dx, int& dy) {
    dx = axisDirection(pad.stickX, pad.povX);
    dy = axisDirection(pad.stickY, pad.povY);
}

// Must run once per frame on the latest readPads result, because it compares against the memory
// left by the previous call.
void applyGamepad(GameState& gs, const PadReading& pad) {
    GamepadMemory& memory = gs.menus.pad;
    gs.input.padHeld.fill(false);
    if (!pad.connected) {
        // With no pad connected, the memory is reset, so a pad that is plugged back in starts with
        // no button or direction seen as held.
        memory = GamepadMemory{};
        return;
    }
    int dx = 0, dy = 0;
    padDirection(pad, dx, dy);
    auto pressed = [&](int b) { return pad.buttons[size_t(b)] && !memory.buttons[size_t(b)]; };
    if (controlsPageWaiting(gs)) {
        bindPadOnControlsPage(gs, pad, dx, dy);
        // The memory is still updated, so the button that was just bound is not seen as new on the
        // next frame.
        memory.buttons = pad.buttons;
        memory.dirX = dx;
        memory.dirY = dy;
        return;
    }
    auto pressedFor = [&](Action action) {
        for (int b = 0; b < kBindablePadButtons; ++b)
            if (pressed(b) && isActionPad(gs.controls, action, b)) return true;
        return false;
    };

    if (!pad.buttons[PadA]) memory.aUsedByMenu = false;
    // Each axis is checked on its own, so a new diagonal push gives two moves in one frame.
    if (dx != 0 && dx != memory.dirX) pressDirection(gs, dx, 0);
    if (dy != 0 && dy != memory.dirY) pressDirection(gs, 0, dy);
    if (pressed(PadA) && pressA(gs)) memory.aUsedByMenu = true;
    if (pressed(PadB)) pressB(gs);
    if (pressedFor(Action::Pause)) pressActionButton(gs, Action::Pause);
    // On the editor Start plays the course; its pause menu leads back.
    if (pressed(PadStart) && gs.screen == Screen::Maker) playMakerCourse(gs);
    if (pressedFor(Action::Flap) && playRunning(gs)) pressActionButton(gs, Action::Flap);
    if (pressedFor(Action::Screenshot)) pressActionButton(gs, Action::Screenshot);
    // When both shoulders are newly pressed, the left one wins and gives -1.
    if (gs.screen == Screen::Maker && (pressed(PadLeftShoulder) || pressed(PadRightShoulder)))
        makerPadPiece(gs, pressed(PadLeftShoulder) ? -1 : 1);

    holdActions(gs, pad, dx, dy);
    // Stored last, so every check above compares against the previous frame.
    memory.buttons = pad.buttons;
    memory.dirX = dx;
    memory.dirY = dy;
}
