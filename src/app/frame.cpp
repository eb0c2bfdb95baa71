/*
 * Runs one frame's update and draw in a fixed order. updateFrame clamps dt, counts FPS, ticks
 * multiplayer, runs the current screen, and then handles inbox files, the screen's after-files
 * hook, stone achievements, the toast timer and music. drawFrame draws the screen through the
 * camera view, then draws the status and FPS through a screen-sized view with the same viewport.
 */
#include <SFML/Graphics/RectangleShape.hpp>

#include "achievements/achievements.h"
#include "app/unlocks.h"
#include "app/game_state.h"
#include "app/multiplayer.h"
#include "app/inbox.h"
#include "app/loop.h"
#include "app/maker_play.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/sound.h"
#include "app/status.h"
#include "game/cast/zones.h"
#include "game/player/movement.h"

namespace {

// Averages over windows of at least half a second: 30 frames in 0.5 s shows "FPS: 60".
void countFps(GameState& gs) {
    ++gs.fpsFrames;
    gs.fpsTimer += gs.dt;
    if (gs.fpsTimer >= 0.5f) {
        gs.fpsText = "FPS: " + std::to_string(int(float(gs.fpsFrames) / gs.fpsTimer));
        gs.fpsFrames = 0;
        gs.fpsTimer = 0.f;
    }
}

void grantStoneAchievements(GameState& gs) {
    if (playingForLobby(gs)) return;  // a lobby round's stones are not the player's
    // Any stone unlocks the first achievement, and the full set kAllStones unlocks the second.
    int stones = gs.world.progress.stonesMask;
    if (stones != 0) unlockAchievement(gs, AchStoneSeeker);
    if (stones == kAllStones) unlockAchievement(gs, AchRainbowComplete);
}

}  // namespace

void updateFrame(GameState& gs, float measuredSeconds) {
    gs.dt = clampFrameTime(measuredSeconds);
    countFps(gs);
    tickMultiplayer(gs, gs.dt);
    updateCurrentScreen(gs);  // the menu labels, a frame of the play core, the screen's own update
    updateMakerCheck(gs);
    // Clearing pause off the gameplay screens means a later return to play does not start paused.
    if (!isGameplayScreen(gs.screen)) gs.paused = false;
    updateCamera(gs);
    pollInboxFiles(gs);
    handlePendingFiles(gs);
    // Runs after the pending files have been handled, so it sees their results.
    if (auto late = screenRow(gs.screen).updateAfterFiles) late(gs);
    grantStoneAchievements(gs);
    // The timer can end up slightly below zero; only whether it is above zero is checked here.
    if (gs.toastTimer > 0.f) gs.toastTimer -= gs.dt;
    updateMusic(gs);  // a changed mod music file, the volume, the screen's music
}

void updateCamera(GameState& gs) {
    sf::Vector2f middle(kScreenWidth / 2.f, kScreenHeight / 2.f);
    if (gs.screen == Screen::Playing || gs.screen == Screen::DebugFly)
        gs.view.setCenter(cameraCentre(gs.world));
    else if (gs.screen == Screen::Maker)
        gs.view.setCenter(middle + sf::Vector2f(gs.maker.cameraX, 0.f));  // the editor's own camera
    else if (gs.screen == Screen::DoomsdayZone)
        gs.view.setCenter(gs.world.doomsday.scrollX + 400.f, 300.f);
    else
        gs.view.setCenter(middle);
}

void drawFrame(const GameState& gs, sf::RenderTarget& target) {
    target.setView(gs.view);
    target.clear(sf::Color(20, 20, 30));
    drawCurrentScreen(gs, target);
    // The overlay view has the screen's size and the camera's letterbox viewport, so status text
    // and FPS stay put while the camera moves.
    sf::View screenView(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
    screenView.setViewport(gs.view.getViewport());
    target.setView(screenView);
    drawStatus(gs, target);
    drawFps(gs, target);
    // Puts the camera view back for anything drawn after the frame.
    target.setView(gs.view);
}
