#pragma once
#include <array>
#include <string>

#include "app/button.h"
#include "app/controls.h"

struct GameState;

// The Controls page (Options -> Controls): a row per action showing its keys
// and pad buttons. Clicking a row (or A on a pad) makes it wait for a key or
// a pad button; Esc, a click elsewhere or a push of the stick cancels.
struct ControlsPageState {
    std::array<Button, kActionCount> rows;  // in the order of Action
    Button reset, back;
    int waiting = -1;     // the action waiting for its new key; -1: none
    std::string message;  // what the last key did ("K moved from Flap to Jump")
};

// Makes the page's buttons (start-up, with the other menus).
void buildControlsPage(GameState& gs);
// Shows the page with nothing waiting.
void openControlsPage(GameState& gs);

bool controlsPageWaiting(const GameState& gs);
// While a row waits: a key or a pad button binds to its action (true when
// it was taken), and cancelling leaves the controls as they were.
bool controlsPageKey(GameState& gs, sf::Keyboard::Key key);
void controlsPagePadButton(GameState& gs, int button);
void cancelControlsWait(GameState& gs);
