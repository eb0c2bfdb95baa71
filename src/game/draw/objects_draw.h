#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct GameState;

// The pieces of the objects' picture (course space, camera view set).
void drawBadniksAndShots(const GameState& gs, sf::RenderTarget& target);  // badniks, bombs, shots
void drawPlacedObjects(const GameState& gs, sf::RenderTarget& target);    // spikes, portals, stones
