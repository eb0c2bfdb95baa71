#pragma once
#include <SFML/Window/Keyboard.hpp>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/key_names.h"

// The player's controls: which keyboard keys and pad buttons do each action.
// Stored in "controls.txt" in the app-data folder, one action a line:
//
//     left key A pad none
//     jump key W key Space pad 0
//     flap key F pad 4 pad 5
//
// The defaults are the game's classic keys. Keys are SFML key codes, which
// in SFML 2.5 follow the keyboard layout (the key that types "a" is A), not
// the key's place on the keyboard; see the README.

enum class Action : int { Left, Right, Jump, Flap, Pause, Screenshot, FlyDown };
constexpr int kActionCount = 7;
// An action may have up to this many keys and this many pad buttons.
constexpr size_t kMaxBindings = 2;
// Pad buttons that can be bound: A B X Y LB RB Back Start (gamepad.h).
constexpr int kBindablePadButtons = 8;

struct Binding {
    std::vector<sf::Keyboard::Key> keys;
    std::vector<int> pads;
};

struct Controls {
    std::array<Binding, kActionCount> bindings;

    const Binding& of(Action a) const { return bindings[size_t(a)]; }
    Binding& of(Action a) { return bindings[size_t(a)]; }
};

Controls defaultControls();

// Whether the key (or pad button) is one of the action's.
bool isActionKey(const Controls& controls, Action action, sf::Keyboard::Key key);
bool isActionPad(const Controls& controls, Action action, int button);

// Names: the word in the file ("jump"), the name shown ("Jump").
const char* actionWord(Action action);
const char* actionTitle(Action action);
// Key names, as in the file and on screen ("Space", "K", "F12"); empty for
// keys that have none (Unknown).
std::string controlKeyName(sf::Keyboard::Key key);
std::optional<sf::Keyboard::Key> controlKeyFromName(const std::string& name);
// Pad buttons as they are printed on most pads ("A", "LB", "Start").
std::string padButtonName(int button);

// "W or Space"; "none" for an action with no key (no pad button).
std::string keysText(const Binding& binding);
std::string padsText(const Binding& binding);

// The bound keys' names for the help lines of play ("A", "W / Space" ...).
KeyNames keyNamesOf(const Controls& controls);

// The Options screen's controls text, with the bound keys (with the
// defaults: "A / D  -  Move left / right", "W or Space  -  Jump" ...).
std::string controlsSummary(const Controls& controls);

// Esc is never bound: it always goes back, pauses and cancels.
bool keyCanBeBound(sf::Keyboard::Key key);

// Binding from the Controls page: the key (or button) becomes the action's
// only one. When another action had it, it moves and that action is named
// in the result (its title), so the player can be told.
struct MoveReport {
    bool bound = false;
    std::optional<Action> movedFrom;
};
MoveReport bindKey(Controls& controls, Action action, sf::Keyboard::Key key);
MoveReport bindPad(Controls& controls, Action action, int button);

// The file's text. Parsing never fails: a missing or damaged line gives that
// action its defaults; unknown key names are skipped; a key or button that an
// earlier line already holds is dropped from the later line.
Controls parseControls(const std::string& text);
std::string formatControls(const Controls& controls);

Controls loadControls();
void saveControls(const Controls& controls);
