// The multiplayer page: while one of its text fields has the focus, the
// keys and typed text go to the field.
#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/title_scene.h"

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
    row.back = leaveMultiplayerScreen;
    row.draw = drawTitleScene;
    row.music = MusicRule::Menu;
    return row;
}();
