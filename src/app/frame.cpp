#include <SFML/Graphics/RectangleShape.hpp>

#include "achievements/achievements.h"
#include "app/game_state.h"
#include "app/inbox.h"
#include "app/loop.h"
#include "app/screen_hooks.h"
#include "game/player/movement.h"
#include "app/status.h"
#include "app/sound.h"
#include "app/screens/true_zelk.h"
#include "game/cast/zones.h"

namespace {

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
    int stones = gs.progress.stonesMask;
    if (stones != 0) unlockAchievement(gs, AchStoneSeeker);
    if (stones == kAllStones) unlockAchievement(gs, AchRainbowComplete);
}

}  // namespace

void updateFrame(GameState& gs, float measuredSeconds) {
    gs.dt = clampFrameTime(measuredSeconds);  // 3
    countFps(gs);                              // 6 (labels and cooldowns: the screens' own updates)
    tickMultiplayer(gs, gs.dt);                // 7
    updateCurrentScreen(gs);                   // 8 (with step 5's cooldowns)
    if (!isGameplayScreen(gs.screen)) gs.paused = false;  // 9
    updateCamera(gs);                          // 10
    pollInboxFiles(gs);                        // 12
    handlePendingFiles(gs);                    // 13
    if (gs.screen == Screen::TrueZelk) updateTrueZelk(gs, gs.dt);  // 14
    grantStoneAchievements(gs);                // 15
    if (gs.toastTimer > 0.f) gs.toastTimer -= gs.dt;  // 16
    updateMusic(gs);                           // 11 and 17
}

void drawFrame(const GameState& gs, sf::RenderTarget& target) {
    target.setView(gs.view);
    target.clear(sf::Color(20, 20, 30));
    drawCurrentScreen(gs, target);
    sf::View screenView(sf::FloatRect(0.f, 0.f, 800.f, 600.f));
    screenView.setViewport(gs.view.getViewport());
    target.setView(screenView);
    drawStatus(gs, target);
    drawFps(gs, target);
    target.setView(gs.view);
}
