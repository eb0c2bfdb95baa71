// The Doomsday Zone: the play core flies it; the shell draws it and pauses
// it like a round. With the test hooks on, F9 hands the rival fight to the
// autoplayer (starting it at once) so a test can reach the ending.
#include "app/game_state.h"
#include "app/play_screen.h"
#include "app/screen_table.h"
#include "game/doomsday/doomsday.h"
#include "game/draw/stage_draw.h"

const ScreenRow kDoomsdayZoneScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        if (key == sf::Keyboard::F9 && gs.testHooks && !gs.paused) handDoomsdayFightToAutoplayer(gs.world);
        return false;
    };
    row.draw = [](const GameState& gs, sf::RenderTarget& target) { drawDoomsdayZone(playSceneOf(gs), target); };
    row.music = MusicRule::Doomsday;
    return row;
}();
