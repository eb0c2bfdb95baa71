#pragma once
#include "game/core/play_input.h"

struct DoomsdayState;

// A simple player for the rival fight, with the keys a player has: keep
// away from him while he hovers, aims and dashes; close in and dash into
// him while he is dizzy or throwing. `frame` alternates the dash key so
// every attempt is a fresh press.
PlayInput doomsdayAutoplayInput(const DoomsdayState& d, long frame);
