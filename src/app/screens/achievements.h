#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

struct GameState;

// The card text of an achievement as the list shows it.
std::string achievementCardDescription(const GameState& gs, int index);
void drawAchievementsScreen(const GameState& gs, sf::RenderTarget& target);
