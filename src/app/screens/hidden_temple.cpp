// The hidden temple (its hall comes with the Divine Stones).
#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"

const ScreenRow kHiddenTempleScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        if (key == sf::Keyboard::Enter) confirmTempleWarning(gs);
        return false;
    };
    row.back = [](GameState& gs) { gs.screen = Screen::Playing; };
    row.music = MusicRule::HiddenTemple;
    return row;
}();
