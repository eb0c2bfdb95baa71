#pragma once
#include "app/game_state.h"
#include "app/play_events.h"
#include "game/core/play_frame.h"

// A frame of the play screen as the shell runs it (the core's frame, then
// its events carried out), without the player's timers of a whole pass.
inline void stepPlay(GameState& gs) {
    prepareWorldFrame(gs);
    if (gs.world.view == PlayView::Course && !gs.world.paused) playFrame(gs.world);
    applyPlayEvents(gs);
}

// The same for the debug placing screen.
inline void stepPlacing(GameState& gs) {
    prepareWorldFrame(gs);
    if (gs.world.view == PlayView::Placing && !gs.world.paused) placingFrame(gs.world);
    applyPlayEvents(gs);
}
