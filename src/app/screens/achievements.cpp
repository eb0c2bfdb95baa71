// The achievement list.
#include "app/screens/achievements_list.h"
#include "app/button.h"
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_table.h"

const ScreenRow kAchievementsScreen = [] {
    ScreenRow row;
    row.menuClick = menus::clickAchievements;
    row.draw = drawAchievementsScreen;
    row.drawButtons = [](const GameState& gs, sf::RenderTarget& target) {
        drawButton(gs.menus.achievementsBack, target);
    };
    row.back = [](GameState& gs) { gs.screen = Screen::Extras; };
    row.music = MusicRule::Menu;
    return row;
}();
