#include <algorithm>

#include "app/game_state.h"
#include "app/loop.h"
#include "app/message_card.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "game/player/movement.h"
#include "app/window.h"
#include "app/screens/true_zelk.h"

namespace {

// Esc on a screen without pause: where it goes back to.
void goBack(GameState& gs) {
    switch (gs.screen) {
        case Screen::Options:
        case Screen::Extras:
        case Screen::SaveSlots:
        case Screen::Mods:
            gs.screen = Screen::Title;
            break;
        case Screen::Achievements:
        case Screen::Maker:
            gs.screen = Screen::Extras;
            break;
        case Screen::NewGame:
            gs.screen = Screen::SaveSlots;
            break;
        case Screen::MessageCard:
            escapeMessageCard(gs);
            break;
        case Screen::SpecialStage:
        case Screen::HiddenTemple:
            gs.screen = Screen::Playing;
            break;
        case Screen::ActSelect:
            gs.screen = gs.previousScreen;
            gs.view.setCenter(gs.savedViewCentre);
            gs.paused = true;
            break;
        case Screen::Multiplayer:
            leaveMultiplayerScreen(gs);
            break;
        default:
            break;
    }
}

void toggleDebugFly(GameState& gs) {
    if (!gs.debugMode || !gs.noSaveMode || gs.paused || lobbyJoined(gs)) return;
    if (gs.screen == Screen::Playing)
        enterDebugFly(gs);
    else if (gs.screen == Screen::DebugFly)
        leaveDebugFly(gs);
}

void handleMouseButton(GameState& gs, sf::Mouse::Button button, sf::Vector2f menuPoint,
                       sf::Vector2f coursePoint) {
    if (gs.screen == Screen::TrueZelk) {
        if (button == sf::Mouse::Left) advanceTrueZelk(gs);
        return;
    }
    if (gs.paused && button == sf::Mouse::Left) {
        handlePauseClick(gs, menuPoint);
        return;
    }
    if (gs.screen == Screen::DebugFly && !gs.paused &&
        (button == sf::Mouse::Left || button == sf::Mouse::Right))
        handleDebugClick(gs, coursePoint, button == sf::Mouse::Left);
    if (button != sf::Mouse::Left) return;
    if (gs.screen == Screen::MessageCard)
        confirmMessageCard(gs);
    else
        handleMenuClick(gs, menuPoint);
}

}  // namespace

float clampFrameTime(float seconds) { return std::min(std::max(seconds, 0.f), kMaxFrameTime); }

void closeGame(GameState& gs) {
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
    if (gs.screen == Screen::TrueZelk) {
        if (key == K::Enter || key == K::Space) advanceTrueZelk(gs);
        if (key == K::Escape) escapeTrueZelk(gs);
        return;
    }
    if (gs.screen == Screen::Multiplayer && multiplayerFieldFocused(gs)) {
        if (key == K::BackSpace || (key == K::V && ctrl) || key == K::Enter || key == K::Escape)
            handleFieldKey(gs, key, ctrl);
        return;
    }
    bool gameplay = isGameplayScreen(gs.screen);
    if (key == K::P && gameplay) gs.paused = !gs.paused;
    if (key == K::Escape) {
        if (gameplay)
            gs.paused = !gs.paused;
        else
            goBack(gs);
    }
    if (key == K::Enter) {
        if (gs.screen == Screen::HiddenTemple) confirmTempleWarning(gs);
        if (gs.screen == Screen::MessageCard) confirmMessageCard(gs);
    }
    if (key == K::B) toggleDebugFly(gs);
    if ((key == K::Q || key == K::E) && gs.screen == Screen::DebugFly)
        moveDebugSelection(gs, key == K::Q ? -1 : 1);
    if (gs.screen == Screen::SpecialStage &&
        (key == K::A || key == K::D || key == K::Left || key == K::Right || key == K::Up ||
         key == K::Down || key == K::W || key == K::Space))
        steerSpecialStage(gs, key);
    if (key == K::F && gs.screen == Screen::Playing && !gs.paused) flapWings(gs);
}

void handleEvent(GameState& gs, const sf::Event& event, sf::Vector2f menuPoint,
                 sf::Vector2f coursePoint) {
    switch (event.type) {
        case sf::Event::Closed:
            closeGame(gs);
            break;
        case sf::Event::Resized:
            if (gs.window) letterboxView(*gs.window, gs.view);
            break;
        case sf::Event::LostFocus:
            handleFocusLost(gs);
            break;
        case sf::Event::MouseWheelScrolled:
            if (gs.screen == Screen::DebugFly)
                moveDebugSelection(gs, event.mouseWheelScroll.delta > 0 ? -1 : 1);
            break;
        case sf::Event::MouseButtonPressed:
            handleMouseButton(gs, event.mouseButton.button, menuPoint, coursePoint);
            break;
        case sf::Event::TextEntered:
            if (gs.screen == Screen::Multiplayer && multiplayerFieldFocused(gs))
                handleTextInput(gs, event.text.unicode);
            break;
        case sf::Event::KeyPressed:
            handleKeyPressed(gs, event.key.code, event.key.control);
            break;
        default:
            break;
    }
}
