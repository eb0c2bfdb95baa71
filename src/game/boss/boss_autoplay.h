#pragma once

#include "game/core/play_input.h"

struct World;

// A stand-in player for boss fights, used by `zelktool boss` and the fight
// tests. It plays with the ordinary actions only (run, jump, and flap for
// the winged characters): it keeps away from the boss while it attacks and
// goes for it when it comes down low, and each frame it looks a moment
// ahead to pick the actions that keep it from harm (see
// boss_autoplay_sim.h). Winged characters fly over the Laser Drone's beam.
// Before the fight it walks into the arena; once the boss is beaten it
// walks to the goal. Returns this frame's input.
PlayInput steerBossAutoplay(const World& world);
