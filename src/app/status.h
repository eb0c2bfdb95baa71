#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

struct GameState;

constexpr float kStatusSeconds = 3.5f;

// The two-line status message shown over every screen for 3.5 s.
void showStatus(GameState& gs, const std::string& title, const std::string& message);

// How far the panel is raised, 0 ... 1, for a timer value t.
float statusRaise(float t);

// Where the status panel stands on the shown screen: at the bottom, or, when
// a button of the screen (or of the pause menu over it) sits there, at the
// first of a few other places that covers none.
sf::FloatRect statusPanelRect(const GameState& gs);

void drawStatus(const GameState& gs, sf::RenderTarget& target);
void drawFps(const GameState& gs, sf::RenderTarget& target);
