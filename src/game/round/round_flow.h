#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct GameState;

// Starts round `round` (1-3) of zone `zone`: loads its course (the lobby's
// world in a lobby round, else the player's; the maker's course during a
// maker test) into the live lists, adds the round's automatic objects and
// resets the per-round state. The caller then puts the player at the start
// position (gs.round.startPosition).
void startRound(GameState& gs, int zone, int round);

// The single hurt operation: one heart (all of them with the one-hit mod),
// then 1.5 s of invulnerability. Does nothing while invulnerable, in a form
// or charging one, or on the debug placing screen.
void hurtPlayer(GameState& gs);

// One frame of the play screen (not paused), in the game's fixed order.
void updatePlayFrame(GameState& gs);
// The same frame in two halves: everything up to the goal, then the round
// transition or the restart after death. updatePlayFrame runs both.
void runPlaySteps(GameState& gs);
void endPlayFrame(GameState& gs);

// The debug placing screen: free flight while the round's objects run.
void updateDebugFlyFrame(GameState& gs);

// The play screen: the round picture, its objects and the play display.
void drawPlayScreen(const GameState& gs, sf::RenderTarget& target);
