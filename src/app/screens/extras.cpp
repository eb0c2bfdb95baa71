// Extras: achievements, the course maker and mods.
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_table.h"

const ScreenRow kExtrasScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickExtras;
    row.drawButtons = menus::drawExtras;
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.music = MusicRule::Menu;
    return row;
}();
