// Act selection, opened from the pause menu in debug mode.
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_table.h"

const ScreenRow kActSelectScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickActSelect;
    row.drawButtons = menus::drawActSelect;
    // Back to the paused round it was opened from.
    row.back = [](GameState& gs) {
        gs.screen = gs.previousScreen;
        gs.view.setCenter(gs.savedViewCentre);
        gs.paused = true;
    };
    row.music = MusicRule::KeepCurrent;
    return row;
}();
