// The title screen: the running scene and the main menu.
#include "app/menus_internal.h"
#include "app/screen_table.h"
#include "app/title_scene.h"

const ScreenRow kTitleScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickTitle;
    row.draw = drawTitleScene;
    row.drawButtons = menus::drawTitleButtons;
    row.music = MusicRule::Menu;
    return row;
}();
