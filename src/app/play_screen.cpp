/*
 * Builds a PlayScene from the game state for each draw: a null font when none loaded, the placing
 * flag for DebugFly, and lobby ghosts and HUD line, empty outside lobby rounds.
 */
#include "app/play_screen.h"

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "game/draw/play_display.h"

PlayScene playSceneOf(const GameState& gs) {
    return PlayScene{gs.world,
                     gs.fontLoaded ? &gs.font : nullptr,
                     gs.view,
                     &gs.wings,
                     gs.installedMods.picture.get(),
                     gs.screen == Screen::DebugFly,
                     lobbyGhosts(gs),
                     lobbyHudLine(gs)};
}

void drawPlayScreenOf(const GameState& gs, sf::RenderTarget& target) {
    drawPlayScreen(playSceneOf(gs), target);
}
