/*
 * Reads which keys are held by turning each window-library key into an X key symbol, then into a
 * keycode of the display, and testing those codes against one keymap snapshot from the server. The
 * keycodes are looked up only when the target's cache is empty, so later calls make the single
 * XQueryKeymap request alone. A key whose keycode comes out as 0 reads as released.
 */
#include "platform/keyboard.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using K = sf::Keyboard;

// The key symbol that stands for each key, as the window library reads it.
KeySym keySymOf(int key) {
    // Relies on the letter keys and the X letter symbols running in the same order without gaps:
    // K::C is K::A + 2, giving XK_a + 2, which is XK_c; the digit, keypad and function ranges
    // below work the same way.
    if (key >= K::A && key <= K::Z) return XK_a + (key - K::A);
    if (key >= K::Num0 && key <= K::Num9) return XK_0 + (key - K::Num0);
    if (key >= K::Numpad0 && key <= K::Numpad9) return XK_KP_0 + (key - K::Numpad0);
    if (key >= K::F1 && key <= K::F15) return XK_F1 + (key - K::F1);
    switch (key) {
        case K::Escape: return XK_Escape;
        case K::LControl: return XK_Control_L;
        case K::LShift: return XK_Shift_L;
        case K::LAlt: return XK_Alt_L;
        case K::LSystem: return XK_Super_L;
        case K::RControl: return XK_Control_R;
        case K::RShift: return XK_Shift_R;
        case K::RAlt: return XK_Alt_R;
        case K::RSystem: return XK_Super_R;
        case K::Menu: return XK_Menu;
        case K::LBracket: return XK_bracketleft;
        case K::RBracket: return XK_bracketright;
        case K::Semicolon: return XK_semicolon;
        case K::Comma: return XK_comma;
        case K::Period: return XK_period;
        case K::Quote: return XK_apostrophe;
        case K::Slash: return XK_slash;
        case K::Backslash: return XK_backslash;
        case K::Tilde: return XK_grave;
        case K::Equal: return XK_equal;
        case K::Hyphen: return XK_minus;
        case K::Space: return XK_space;
        case K::Enter: return XK_Return;
        case K::Backspace: return XK_BackSpace;
        case K::Tab: return XK_Tab;
        case K::PageUp: return XK_Prior;
        case K::PageDown: return XK_Next;
        case K::End: return XK_End;
        case K::Home: return XK_Home;
        case K::Insert: return XK_Insert;
        case K::Delete: return XK_Delete;
        case K::Add: return XK_KP_Add;
        case K::Subtract: return XK_KP_Subtract;
        case K::Multiply: return XK_KP_Multiply;
        case K::Divide: return XK_KP_Divide;
        case K::Left: return XK_Left;
        case K::Right: return XK_Right;
        case K::Up: return XK_Up;
        case K::Down: return XK_Down;
        case K::Pause: return XK_Pause;
        // Keys not listed get NoSymbol.
        default: return NoSymbol;
    }
}

}  // namespace

bool readHeldKeyboard(DropWindow& target, std::array<bool, sf::Keyboard::KeyCount>& held) {
    Display* display = static_cast<Display*>(target.display);
    if (!display) return false;
    if (target.keyCodes.empty()) {  // from Xlib's copy of the keyboard mapping: no server question
        target.keyCodes.resize(K::KeyCount);
        for (int key = 0; key < K::KeyCount; ++key)
            target.keyCodes[size_t(key)] = XKeysymToKeycode(display, keySymOf(key));
    }
    // One bit for each of the 256 keycodes, eight to a byte, with the lowest keycode of a byte in
    // its lowest bit.
    char keys[32] = {};
    XQueryKeymap(display, keys);
    for (int key = 0; key < K::KeyCount; ++key) {
        unsigned code = target.keyCodes[size_t(key)];
        // Keycode 38, for example, is bit 6 of byte 4 (38 / 8 = 4, 38 % 8 = 6).
        held[size_t(key)] = code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
    }
    return true;
}
