#pragma once
#include <array>
#include <optional>

#include "app/button.h"
#include "game/core/progress.h"

// The Multiplayer screen's two pages: the main page (Local or Global,
// name, host, join by code or from the local list) and the Lobby page.

struct MultiplayerButtons {
    Button localTab, globalTab, host, paste, join, back;
    std::array<Button, 3> lanList;
    Button copy, leave, start;
    Button characterPrev, characterNext, zonePrev, zoneNext, actPrev, actNext, modePrev, modeNext;
};

enum class MultiplayerPage { Main, Lobby };

struct MultiplayerScreenState {
    MultiplayerPage page = MultiplayerPage::Main;
    bool globalTab = false;
    float sendTimer = 0.f;  // until this player's next position message
    // The player's own progress while lobby rounds borrow the round, the
    // character and the stones; given back when the lobby is left.
    std::optional<Progress> progressBeforeLobby;
    MultiplayerButtons buttons;
};
