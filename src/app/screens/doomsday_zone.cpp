// The Doomsday Zone: the play core flies it; the shell draws it and pauses
// it like a round.
#include "app/game_state.h"
#include "app/play_screen.h"
#include "app/screen_table.h"
#include "game/draw/stage_draw.h"

const ScreenRow kDoomsdayZoneScreen = [] {
    ScreenRow row;
    row.draw = [](const GameState& gs, sf::RenderTarget& target) { drawDoomsdayZone(playSceneOf(gs), target); };
    row.music = MusicRule::Doomsday;
    return row;
}();
