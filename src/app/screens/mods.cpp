// The mods list (its rows come with the mod files).
#include "app/game_state.h"
#include "app/screen_table.h"
#include "app/title_scene.h"

const ScreenRow kModsScreen = [] {
    ScreenRow row;
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.draw = drawTitleScene;
    row.music = MusicRule::Menu;
    return row;
}();
