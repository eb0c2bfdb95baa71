// The course maker (its editor comes with its own issue).
#include "app/game_state.h"
#include "app/screen_table.h"
#include "app/title_scene.h"

const ScreenRow kMakerScreen = [] {
    ScreenRow row;
    row.back = [](GameState& gs) { gs.screen = Screen::Extras; };
    row.draw = drawTitleScene;
    row.music = MusicRule::Maker;
    return row;
}();
