// The debug placing screen: free flight over the round, placing and
// removing items with the mouse, Q/E or the wheel choosing the item.
#include "app/game_state.h"
#include "app/play_screen.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"

const ScreenRow kDebugFlyScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        if (key == sf::Keyboard::Q || key == sf::Keyboard::E)
            moveDebugSelection(gs, key == sf::Keyboard::Q ? -1 : 1);
        return false;
    };
    row.mousePressed = [](GameState& gs, sf::Mouse::Button button, sf::Vector2f, sf::Vector2f coursePoint) {
        if (!gs.paused && (button == sf::Mouse::Left || button == sf::Mouse::Right))
            handleDebugClick(gs, coursePoint, button == sf::Mouse::Left);
        return false;
    };
    row.wheelScrolled = [](GameState& gs, float delta) { moveDebugSelection(gs, delta > 0 ? -1 : 1); };
    row.draw = drawPlayScreenOf;
    row.music = MusicRule::Play;
    return row;
}();
