// The special stage: keys turn and jump the runner; Esc gives up.
#include "app/game_state.h"
#include "app/play_events.h"
#include "app/play_screen.h"
#include "app/screen_table.h"
#include "game/draw/stage_draw.h"
#include "game/special/stage_entry.h"

namespace {

// Both the bound action keys and the fixed arrow keys, Space and Up work. The else-if chain turns
// one press into at most one special key, with Left checked first.
bool keyPressed(GameState& gs, sf::Keyboard::Key key, bool) {
    using K = sf::Keyboard;
    SpecialStageState& s = gs.world.special;
    const Controls& c = gs.controls;
    if (isActionKey(c, Action::Left, key) || key == K::Left) pressSpecialKey(s, SpecialKey::TurnLeft);
    else if (isActionKey(c, Action::Right, key) || key == K::Right) pressSpecialKey(s, SpecialKey::TurnRight);
    else if (isActionKey(c, Action::Jump, key) || key == K::Space || key == K::Up)
        pressSpecialKey(s, SpecialKey::Jump);
    return false;
}

// Called for Esc: the runner goes back to the course, and applyPlayEvents then handles whatever
// that return produced.
void giveUp(GameState& gs) {
    returnToCourse(gs.world);
    applyPlayEvents(gs);
}

}  // namespace

const ScreenRow kSpecialStageScreen = [] {
    ScreenRow row;
    row.keyPressed = keyPressed;
    row.back = giveUp;
    // The stage is drawn from the play scene built from gs.
    row.draw = [](const GameState& gs, sf::RenderTarget& target) { drawSpecialStage(playSceneOf(gs), target); };
    row.music = MusicRule::SpecialStage;
    return row;
}();
