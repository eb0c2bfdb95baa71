/*
 * Appends an event to the frame's list, moving it in.
 */
#include "game/core/world.h"

void emit(World& world, PlayEvent event) { world.events.push_back(std::move(event)); }
