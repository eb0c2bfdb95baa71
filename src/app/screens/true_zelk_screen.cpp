// The hidden conversation: Enter, Space or a click moves it on, Esc leaves.
#include "app/game_state.h"
#include "app/screen_table.h"
#include "app/screens/true_zelk.h"

const ScreenRow kTrueZelkScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        if (key == sf::Keyboard::Enter || key == sf::Keyboard::Space) advanceTrueZelk(gs);
        if (key == sf::Keyboard::Escape) escapeTrueZelk(gs);
        return true;
    };
    row.mousePressed = [](GameState& gs, sf::Mouse::Button button, sf::Vector2f, sf::Vector2f) {
        if (button == sf::Mouse::Left) advanceTrueZelk(gs);
        return true;
    };
    // After the dropped files: a conversation dropped this frame starts at once.
    row.updateAfterFiles = [](GameState& gs) { updateTrueZelk(gs, gs.dt); };
    row.draw = drawTrueZelk;
    return row;
}();
