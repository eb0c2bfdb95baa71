#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct GameState;

// Starts round `round` (1-3) of zone `zone` in the current world: loads its
// course into the live lists and resets the per-round state. The caller then
// puts the player at the start position (gs.round.startPosition).
void startRound(GameState& gs, int zone, int round);

// The single hurt operation.
void hurtPlayer(GameState& gs);

// One frame of the play screen (not paused), in the game's fixed order.
void updatePlayFrame(GameState& gs);

// The play screen: the round picture, its objects and the play display.
void drawPlayScreen(const GameState& gs, sf::RenderTarget& target);
