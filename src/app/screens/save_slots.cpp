// The three save slots and play without saving.
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_table.h"

const ScreenRow kSaveSlotsScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickSaveSlots;
    row.drawButtons = menus::drawSaveSlots;
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.music = MusicRule::Menu;
    return row;
}();
