#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <vector>

#include "app/screen.h"
#include "audio/music_select.h"

struct GameState;
struct Button;
struct ButtonMaker;

// Everything one screen adds to the loop. Each screen is one place under
// app/screens/ (a file, or a folder when large): its row, its buttons, its
// clicks and its drawing. A hook left empty means the screen has nothing to
// do there. Adding a screen is a new file and a new row in screen_table.cpp.
struct ScreenRow {
    // Makes the screen's buttons (once, at start-up, after the font loads).
    void (*buildButtons)(GameState& gs, const ButtonMaker& make) = nullptr;
    // Every frame the screen is shown, before its update: labels that follow
    // the game's state.
    void (*refreshLabels)(GameState& gs) = nullptr;
    // The buttons a game pad can walk between, in order.
    void (*padButtons)(const GameState& gs, std::vector<const Button*>& list) = nullptr;
    // Places a status message must not cover besides those buttons (bars,
    // buttons of the screen's own kind), in menu coordinates.
    void (*keepClear)(const GameState& gs, std::vector<sf::FloatRect>& rects) = nullptr;
    // A key press, before the shell's own keys (P, Esc, B). True when the
    // screen took the key and the shell should not look at it.
    bool (*keyPressed)(GameState& gs, sf::Keyboard::Key key, bool ctrl) = nullptr;
    // A mouse button, before the pause menu's click. True when taken.
    bool (*mousePressed)(GameState& gs, sf::Mouse::Button button, sf::Vector2f menuPoint,
                         sf::Vector2f coursePoint) = nullptr;
    // A left click on the screen's menu buttons (menu coordinates).
    void (*menuClick)(GameState& gs, sf::Vector2f menuPoint) = nullptr;
    void (*textEntered)(GameState& gs, unsigned codepoint) = nullptr;
    void (*wheelScrolled)(GameState& gs, float delta) = nullptr;
    // Esc on a screen without pause: where it goes back to.
    void (*back)(GameState& gs) = nullptr;
    // The screen's own part of a frame (the play core runs for every screen).
    void (*update)(GameState& gs) = nullptr;
    // The same, run later in the frame, after dropped files were handled.
    void (*updateAfterFiles)(GameState& gs) = nullptr;
    // The picture, with the camera view set; then the buttons, in menu space.
    void (*draw)(const GameState& gs, sf::RenderTarget& target) = nullptr;
    void (*drawButtons)(const GameState& gs, sf::RenderTarget& target) = nullptr;
    MusicRule music = MusicRule::Silence;
};

const ScreenRow& screenRow(Screen screen);

// The rows, one per screen file.
extern const ScreenRow kTitleScreen, kOptionsScreen, kExtrasScreen, kAchievementsScreen,
    kSaveSlotsScreen, kNewGameScreen, kPlayingScreen, kMessageCardScreen, kSpecialStageScreen,
    kDebugFlyScreen, kHiddenTempleScreen, kDoomsdayZoneScreen, kActSelectScreen, kMakerScreen,
    kModsScreen, kMultiplayerScreen, kTrueZelkScreen, kControlsScreen;
