/*
 * Turns window events and a few pad-driven presses into changes of the one GameState. Each
 * screen's ScreenRow hooks see mouse clicks, keys, wheel moves and typed text first, and the
 * generic handling (pause toggles, Escape's back action, menu and pause-menu clicks) runs only
 * when the hook is absent or declines. gamepad.cpp routes pad presses through handleKeyPressed and
 * pressActionButton, so pad and keyboard behave alike. Closing stops any install and saves
 * progress and settings before the window closes.
 */
#include <algorithm>

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "app/loop.h"
#include "app/play_screen.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/window.h"

namespace {

void toggleDebugFly(GameState& gs) {
    // Debug flight needs both debug mode and no-save mode, an unpaused game and no joined lobby. B
    // then toggles between Playing and DebugFly.
    if (!gs.debugMode || !gs.noSaveMode || gs.paused || lobbyJoined(gs)) return;
    if (gs.screen == Screen::Playing)
        enterDebugFly(gs);
    else if (gs.screen == Screen::DebugFly)
        leaveDebugFly(gs);
}

void handleMouseButton(GameState& gs, sf::Mouse::Button button, sf::Vector2f menuPoint,
                       sf::Vector2f coursePoint) {
    const ScreenRow& row = screenRow(gs.screen);
    // The hook returns true when it has used the click.
    if (row.mousePressed && row.mousePressed(gs, button, menuPoint, coursePoint)) return;
    if (button != sf::Mouse::Left) return;
    if (gs.paused)
        handlePauseClick(gs, menuPoint);
    else
        handleMenuClick(gs, menuPoint);
}

}  // namespace

// A negative time becomes 0, and a long gap between frames is capped at kMaxFrameTime, so one
// update never takes an oversized step.
float clampFrameTime(float seconds) { return std::min(std::max(seconds, 0.f), kMaxFrameTime); }

void closeGame(GameState& gs) {
    // Runs before the saves and the window close; quitRequested is set even with no window.
    stopInstall(gs);  // its worker killed, its leftovers removed
    saveProgress(gs);
    saveSettings(gs);
    if (gs.window) gs.window->close();
    gs.quitRequested = true;
}

void handleFocusLost(GameState& gs) {
    if (isGameplayScreen(gs.screen)) gs.paused = true;
}

void handleKeyPressed(GameState& gs, sf::Keyboard::Key key, bool ctrl) {
    using K = sf::Keyboard;
    if (const ScreenRow& row = screenRow(gs.screen); row.keyPressed && row.keyPressed(gs, key, ctrl)) return;
    bool gameplay = isGameplayScreen(gs.screen);
    // The bound pause key and Escape are checked separately. keyCanBeBound refuses Escape, so one
    // press never toggles pause twice.
    if (isActionKey(gs.controls, Action::Pause, key) && gameplay) gs.paused = !gs.paused;
    if (key == K::Escape) {
        if (gameplay)
            gs.paused = !gs.paused;
        else if (auto back = screenRow(gs.screen).back)
            back(gs);
    }
    // B is fixed and does not depend on the bindings; toggleDebugFly does its own checks.
    if (key == K::B) toggleDebugFly(gs);
}

// Only pause, flap and screenshot act on a single press here. The other actions work as held state
// through gs.input.padHeld.
void pressActionButton(GameState& gs, Action action) {
    switch (action) {
        case Action::Pause:
            if (isGameplayScreen(gs.screen)) gs.paused = !gs.paused;
            break;
        case Action::Flap:
            if (gs.screen == Screen::Playing && !gs.paused) flapWingsNow(gs);
            break;
        case Action::Screenshot:
            gs.input.screenshotWanted = true;
            break;
        default:
            break;
    }
}

void handleEvent(GameState& gs, const sf::Event& event, sf::Vector2f menuPoint,
                 sf::Vector2f coursePoint) {
    switch (event.type) {
        case sf::Event::Closed:
            closeGame(gs);
            break;
        case sf::Event::Resized:
            // Re-fits the view to the new window size.
            if (gs.window) letterboxView(*gs.window, gs.view);
            break;
        case sf::Event::LostFocus:
            handleFocusLost(gs);
            break;
        case sf::Event::MouseWheelScrolled:
            if (const ScreenRow& row = screenRow(gs.screen); row.wheelScrolled)
                row.wheelScrolled(gs, event.mouseWheelScroll.delta);
            break;
        case sf::Event::MouseButtonPressed:
            handleMouseButton(gs, event.mouseButton.button, menuPoint, coursePoint);
            break;
        case sf::Event::TextEntered:
            if (const ScreenRow& row = screenRow(gs.screen); row.textEntered)
                row.textEntered(gs, event.text.unicode);
            break;
        case sf::Event::KeyPressed:
            handleKeyPressed(gs, event.key.code, event.key.control);
            break;
        default:
            break;
    }
}
