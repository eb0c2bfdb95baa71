#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct GameState;

// The course maker on screen: the course in the camera's view, then the
// palette bar, the bottom bar, the top line and the message line.
void drawMakerWorld(const GameState& gs, sf::RenderTarget& target);
void drawMakerBars(const GameState& gs, sf::RenderTarget& target);
// A piece's icon centred at a point, at a scale (1 = a 40-pixel cell).
void drawMakerIcon(sf::RenderTarget& target, int piece, sf::Vector2f centre, float scale);
