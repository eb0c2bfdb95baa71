#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

#include "game/draw/play_scene.h"

struct GameState;

// What the drawing of a round needs from the shell: the world, the font,
// the camera and the wing pictures.
PlayScene playSceneOf(const GameState& gs);

// The play screen (and the debug placing screen) drawn from the game state.
void drawPlayScreenOf(const GameState& gs, sf::RenderTarget& target);

// The flap of the winged characters, from its key or pad button on the play
// screen: a frame's worth of the core's flap and what it asks for.
void flapWingsNow(GameState& gs);
