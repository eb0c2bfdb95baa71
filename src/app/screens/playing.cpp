// The play screen. The play core runs its frame (app/play_events.cpp); the
// screen flaps the wings when the flap is pressed and draws the round.
#include "app/game_state.h"
#include "app/input.h"
#include "app/play_events.h"
#include "app/play_screen.h"
#include "game/player/movement.h"
#include "app/screen_table.h"
#include "game/special/stage_entry.h"

namespace {

// A test hook: the player stands 150 px before the goal.
void putBeforeTheGoal(World& world) {
    float x = world.round.goalPosition.x - 150.f;
    float ground = groundHeightAt(world.round.course.groundLine, x);
    placePlayer(world.player, {x, ground - world.player.body.radius});
    world.player.velocityY = 0.f;
}

}  // namespace

void flapWingsNow(GameState& gs) {
    prepareWorldFrame(gs);
    flapWings(gs.world);
    applyPlayEvents(gs);
}

const ScreenRow kPlayingScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        if (isActionKey(gs.controls, Action::Flap, key) && !gs.paused) flapWingsNow(gs);
        if (key == sf::Keyboard::F9 && gs.testHooks) putBeforeTheGoal(gs.world);
        if (key == sf::Keyboard::F10 && gs.testHooks && !gs.paused) {  // a portal at the player's feet
            openSpecialStage(gs.world, gs.world.player.body.position);
            applyPlayEvents(gs);
        }
        return false;
    };
    row.draw = drawPlayScreenOf;
    row.music = MusicRule::Play;
    return row;
}();
