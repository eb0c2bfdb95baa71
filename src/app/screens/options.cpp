// Options: fullscreen, FPS, debug mode and the two volumes.
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_table.h"

const ScreenRow kOptionsScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickOptions;
    row.drawButtons = menus::drawOptions;
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.music = MusicRule::Menu;
    return row;
}();
