#pragma once
// Installing dropped files runs off the frame: a test hands the files over
// as a frame does, then lets frames pass until the install has ended.
#include <chrono>
#include <thread>

#include "app/game_state.h"
#include "app/inbox.h"
#include "app/installed_mods.h"

inline void installPendingNow(GameState& gs) {
    handlePendingFiles(gs);
    while (installRunning(gs)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        handlePendingFiles(gs);
    }
}
