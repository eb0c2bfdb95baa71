// The Multiplayer screen: its main page or its Lobby page over the title
// scene. While a text field has the focus, keys and typed text go to it.
#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/screens/multiplayer_pages.h"
#include "app/title_scene.h"

namespace {

bool onLobbyPage(const GameState& gs) { return gs.multiplayer.page == MultiplayerPage::Lobby; }

}  // namespace

const ScreenRow kMultiplayerScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool ctrl) {
        using K = sf::Keyboard;
        if (!multiplayerFieldFocused(gs)) return false;
        if (key == K::BackSpace || (key == K::V && ctrl) || key == K::Enter || key == K::Escape)
            handleFieldKey(gs, key, ctrl);
        return true;
    };
    row.textEntered = [](GameState& gs, unsigned codepoint) {
        if (multiplayerFieldFocused(gs)) handleTextInput(gs, codepoint);
    };
    row.menuClick = [](GameState& gs, sf::Vector2f p) {
        if (onLobbyPage(gs))
            clickLobbyPage(gs, p);
        else
            clickMainPage(gs, p);
    };
    row.back = [](GameState& gs) {
        if (onLobbyPage(gs))
            leaveLobbyPage(gs);
        else
            gs.screen = Screen::Title;
    };
    row.draw = drawTitleScene;
    row.drawButtons = [](const GameState& gs, sf::RenderTarget& target) {
        if (onLobbyPage(gs))
            drawLobbyPage(gs, target);
        else
            drawMainPage(gs, target);
    };
    row.music = MusicRule::Menu;
    return row;
}();
