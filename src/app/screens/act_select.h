#pragma once

struct GameState;

// Act select: whether round (zone, round) of the player's world may be
// picked, whether the Doomsday Zone is open, and opening the screen from
// the pause menu (where it is offered).
bool actRoundOpen(const GameState& gs, int zone, int round);
bool doomsdayOpen(const GameState& gs);
void openActSelect(GameState& gs);
