// The one-card screen of round results and story lines.
#include "app/game_state.h"
#include "app/message_card.h"
#include "app/screen_table.h"

const ScreenRow kMessageCardScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        // Enter confirms but returns false, while the mouse hook returns true for every button;
        // only the left button confirms.
        if (key == sf::Keyboard::Enter) confirmMessageCard(gs);
        return false;
    };
    row.mousePressed = [](GameState& gs, sf::Mouse::Button button, sf::Vector2f, sf::Vector2f) {
        if (button == sf::Mouse::Left) confirmMessageCard(gs);
        return true;
    };
    row.back = escapeMessageCard;
    row.draw = drawMessageCard;
    return row;
}();
