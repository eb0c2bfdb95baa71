// The hidden temple: walking is the play core's; Enter and Esc answer the
// warning card, and Esc leaves while walking.
#include "app/game_state.h"
#include "app/play_events.h"
#include "app/play_screen.h"
#include "app/screen_table.h"
#include "game/draw/stage_draw.h"
#include "game/special/temple.h"

const ScreenRow kHiddenTempleScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        if (key != sf::Keyboard::Enter) return false;
        confirmTempleWarning(gs.world);
        applyPlayEvents(gs);
        return true;
    };
    row.back = [](GameState& gs) {
        templeEscape(gs.world);
        applyPlayEvents(gs);
    };
    row.draw = [](const GameState& gs, sf::RenderTarget& target) { drawTemple(playSceneOf(gs), target); };
    row.music = MusicRule::HiddenTemple;
    return row;
}();
