// The Multiplayer screen: its main page or its Lobby page over the title
// scene. While a text field has the focus, keys and typed text go to it.
#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "app/screens/multiplayer_pages.h"
#include "app/screens/page_frame.h"

namespace {

bool onLobbyPage(const GameState& gs) { return gs.multiplayer.page == MultiplayerPage::Lobby; }

// The main page and the Lobby page share the bottom-left button place
// (Back, Cancel or Leave).
void build(GameState& gs, const ButtonMaker& make) {
    MultiplayerButtons& m = gs.multiplayer.buttons;
    m.localTab = make("Local", 40, 82, 130, 40);
    m.globalTab = make("Global", 180, 82, 130, 40);
    m.host = make("Host a Lobby", 500, 168, 220, 44);
    m.paste = make("Paste", 320, 286, 90, 40);
    m.join = make("Join", 420, 286, 90, 40);
    m.back = make("Back", 40, 530, 150, 50);
    // Three LAN entries, unlabelled here, at y 412, 458 and 504.
    for (int i = 0; i < 3; ++i) m.lanList[size_t(i)] = make("", 200, 412.f + 46.f * float(i), 400, 40);
    m.copy = make("Copy", 400, 128, 90, 40);
    m.leave = make("Leave", 40, 530, 150, 50);
    m.start = make("Start!", 600, 530, 160, 50);
    // The arrow pairs for character, zone, act and mode sit at x 470 and 724, 70 pixels apart in
    // y; drawArrowRow takes each row's y from its prev button.
    m.characterPrev = make("<", 470, 246, 36, 36);
    m.characterNext = make(">", 724, 246, 36, 36);
    m.zonePrev = make("<", 470, 316, 36, 36);
    m.zoneNext = make(">", 724, 316, 36, 36);
    m.actPrev = make("<", 470, 386, 36, 36);
    m.actNext = make(">", 724, 386, 36, 36);
    m.modePrev = make("<", 470, 456, 36, 36);
    m.modeNext = make(">", 724, 456, 36, 36);
}

}  // namespace

const ScreenRow kMultiplayerScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool ctrl) {
        using K = sf::Keyboard;
        // With no field focused, keys are not handled here.
        if (!multiplayerFieldFocused(gs)) return false;
        // Only these four keys go to the field, but every key returns true while a field has the
        // focus; typed characters arrive through textEntered.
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
    // On the Lobby page, back leaves the lobby and returns to the main page instead of leaving the
    // screen.
    row.back = [](GameState& gs) {
        if (onLobbyPage(gs))
            leaveLobbyPage(gs);
        else
            gs.screen = Screen::Title;
    };
    row.draw = drawTitleSceneUnderPage;
    // Page contents are drawn in the buttons pass, over the title scene that draw paints.
    row.drawButtons = [](const GameState& gs, sf::RenderTarget& target) {
        if (onLobbyPage(gs))
            drawLobbyPage(gs, target);
        else
            drawMainPage(gs, target);
    };
    row.music = MusicRule::Menu;
    return row;
}();
