// The Doomsday Zone (its flight comes with the forms).
#include "app/screen_table.h"
#include "app/title_scene.h"

const ScreenRow kDoomsdayZoneScreen = [] {
    ScreenRow row;
    row.draw = drawTitleScene;
    row.music = MusicRule::Doomsday;
    return row;
}();
