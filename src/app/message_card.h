#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

struct GameState;

// The one-card screen of round results and story lines.
void showMessageCard(GameState& gs, const std::string& text, bool canContinue);
void confirmMessageCard(GameState& gs);  // Enter or a click
void escapeMessageCard(GameState& gs);   // Esc
void drawMessageCard(const GameState& gs, sf::RenderTarget& target);
