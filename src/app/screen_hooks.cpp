/*
 * Forwards the shell's per-frame calls and its input events into the screen table and the game
 * subsystems, adding the screen, pause and editor changes each hook needs. A frame's update
 * refreshes labels and runs the world before the current screen's own update; drawing puts the
 * screen's picture first and the menus over it.
 */
#include "app/screen_hooks.h"

#include "app/game_state.h"
#include "app/maker_play.h"
#include "app/menus.h"
#include "app/play_events.h"
#include "app/screen_table.h"
#include "game/objects/objects.h"
#include "game/player/movement.h"
#include "game/doomsday/doomsday.h"

// The world frame runs for every screen before the row's own update, so a screen's update sees
// this frame's world; a row with no update hook does nothing more.
void updateCurrentScreen(GameState& gs) {
    refreshMenuLabels(gs);
    runWorldFrame(gs);
    const ScreenRow& row = screenRow(gs.screen);
    if (row.update) row.update(gs);
}

// Menus are drawn after the screen's picture so they sit on top of it.
void drawCurrentScreen(const GameState& gs, sf::RenderTarget& target) {
    const ScreenRow& row = screenRow(gs.screen);
    if (row.draw) row.draw(gs, target);
    drawMenus(gs, target);
}

// A left click places the selected item and any other button removes one, both at the course
// point.
void handleDebugClick(GameState& gs, sf::Vector2f coursePoint, bool left) {
    if (left)
        placeDebugItem(gs.world, coursePoint);
    else
        removeDebugItem(gs.world, coursePoint);
}
void moveDebugSelection(GameState& gs, int step) { moveDebugItemSelection(gs.world, step); }


// This wraps the world's own start: it unpauses and switches to the Doomsday Zone screen.
void startDoomsdayZone(GameState& gs) {
    startDoomsdayZone(gs.world);
    gs.paused = false;
    gs.screen = Screen::DoomsdayZone;
}
void restartDoomsdayZone(GameState& gs) { restartDoomsdayZone(gs.world); }
void restartMakerTest(GameState& gs) { playMakerCourse(gs); }
void endMakerTest(GameState& gs) { returnToEditor(gs, ""); }
float makerScrollX(const GameState& gs) { return gs.maker.cameraX; }
void finishMakerTest(GameState& gs, const std::string& message) { returnToEditor(gs, message); }
void enterDebugFly(GameState& gs) {
    gs.world.round.form.chargeTime = 0.f;  // the placing screen clears a charge under way
    gs.screen = Screen::DebugFly;
}
// The Playing screen is set before the flight is left.
void leaveDebugFly(GameState& gs) {
    gs.screen = Screen::Playing;
    leaveDebugFlight(gs.world);
}
