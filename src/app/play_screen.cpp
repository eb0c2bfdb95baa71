#include "app/play_screen.h"

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "game/draw/play_display.h"

PlayScene playSceneOf(const GameState& gs) {
    PlayScene scene{gs.world};
    scene.font = gs.fontLoaded ? &gs.font : nullptr;
    scene.view = gs.view;
    scene.wings = &gs.wings;
    scene.playerPicture = gs.installedMods.picture.get();
    scene.placing = gs.screen == Screen::DebugFly;
    scene.ghosts = lobbyGhosts(gs);
    scene.lobbyLine = lobbyHudLine(gs);
    return scene;
}

void drawPlayScreenOf(const GameState& gs, sf::RenderTarget& target) {
    drawPlayScreen(playSceneOf(gs), target);
}
