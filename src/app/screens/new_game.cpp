// A new game: the world and the character.
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_table.h"

const ScreenRow kNewGameScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickNewGame;
    row.drawButtons = menus::drawNewGame;
    row.back = [](GameState& gs) { gs.screen = Screen::SaveSlots; };
    row.music = MusicRule::Menu;
    return row;
}();
