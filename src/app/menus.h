#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <string>
#include <vector>

#include "app/button.h"
#include "app/gamepad.h"
#include "app/screens/save_slots.h"

struct GameState;

// The menu layer: every menu button (made once, after the font loads; only
// the labels change afterwards), the focus of the multiplayer text fields and
// the gamepad's button focus.

enum class TextField { None = 0, Name = 1, Invite = 2 };

struct TitleButtons {
    Button play, multiplayer, options, extras, mods;
};

// A volume row: "-", the label showing the value, "+".
struct VolumeRow {
    Button down, label, up;
};

struct OptionsButtons {
    Button fullscreen, showFps, debugMode;
    VolumeRow music, sound;
    Button back;
    // Beside the first rows: the window's size and the Controls page.
    Button windowSize, controls;
};

struct ExtrasButtons {
    Button achievements, maker, back;
};

struct SlotButtons {
    std::array<Button, 3> slots, deletes;
    Button noSave, back;
};

struct NewGameButtons {
    Button worldPrev, worldNext, characterPrev, characterNext, start, back;
};

struct PauseButtons {
    Button resume;
    VolumeRow music, sound;
    Button restart, actSelect, quit;
};

struct ActSelectButtons {
    std::array<std::array<Button, 3>, 5> rounds;  // [zone][round - 1]
    Button doomsday, back;
};

// The save slots' cards, read from the slot files whenever they change.
struct SlotCards {
    std::array<SlotCard, kSlotCount> cards;
    std::string filesStamp;  // the files' times and sizes when the cards were read
};

struct MenuState {
    bool built = false;
    TitleButtons title;
    OptionsButtons options;
    ExtrasButtons extras;
    Button achievementsBack;
    SlotButtons slots;
    SlotCards slotCards;
    NewGameButtons newGame;
    PauseButtons pause;
    ActSelectButtons actSelect;

    TextField focusedField = TextField::None;

    // Gamepad: the focused button of the shown menu (-1: none shown yet) and
    // the menu it belongs to, so a new menu starts without a stale focus.
    int padFocus = -1;
    int padFocusMenu = -1;
    GamepadMemory pad;
};

// Makes buttons with the game font. Measuring a label needs the glyphs, and
// they need a display: without a loaded font (tests with no display) a
// button keeps its rectangle and its label text, unmeasured and never drawn.
struct ButtonMaker {
    const GameState& gs;
    Button operator()(const std::string& label, float x, float y, float width, float height) const;
};
VolumeRow makeVolumeRow(const ButtonMaker& make, const std::string& label, float y, float height);

// Makes every screen's buttons and the pause menu's (start-up, after the font loads).
void buildMenus(GameState& gs);
// Draws the shown screen's buttons, those its pad list names.
void drawScreenButtons(const GameState& gs, sf::RenderTarget& target);

// Every frame: labels that follow the game state (toggles, volumes, slots,
// the pause menu's last button).
void refreshMenuLabels(GameState& gs);

// Draws the current menu screen and, over a paused gameplay screen, the pause
// overlay. Works in menu coordinates whatever the camera does.
void drawMenus(const GameState& gs, sf::RenderTarget& target);


// Text fields of the multiplayer screen. A click at p focuses the field whose
// box holds it, or none; the multiplayer screen supplies the boxes.
void clickTextFields(GameState& gs, sf::Vector2f p, sf::FloatRect nameBox,
                     sf::FloatRect inviteBox);
void focusTextField(GameState& gs, TextField field);
// The clipboard as plain ASCII; other characters are dropped, never guessed at.
std::string clipboardAscii();
// Ctrl+V in the name field: appends the text, cleans the name, keeps 14.
void pasteIntoNameField(GameState& gs, const std::string& clipboard);

// Gamepad focus: the buttons the pad can reach on the shown menu, in order.
std::vector<const Button*> padButtons(const GameState& gs);
// Moves the focus one step in a direction (dx, dy of -1, 0 or 1).
void movePadFocus(GameState& gs, int dx, int dy);
// Presses the focused button (the first press only shows the focus).
void pressPadFocus(GameState& gs);
