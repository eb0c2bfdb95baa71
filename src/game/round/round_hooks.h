#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

struct GameState;

// Where a round reaches the parts of the game that are built on top of it:
// the bosses, the forms panel, the course maker and the lobby. Their bodies
// live in round_hooks_stub.cpp until those parts replace them.

void resetBoss(GameState& gs);        // round start: full hit points, the fight not begun
void updateBoss(GameState& gs);       // the boss step of a frame of play
void updateBossShots(GameState& gs);  // after the bombs
void drawBoss(const GameState& gs, sf::RenderTarget& target);         // course space
void drawBossDisplay(const GameState& gs, sf::RenderTarget& target);  // screen space: title, pips
void drawFormPanel(const GameState& gs, sf::RenderTarget& target);    // screen space

// The goal of a course-maker test was reached: back to the editor with a message.
void finishMakerTest(GameState& gs, const std::string& message);
// This player reached the goal of a lobby round: report the round time.
void reportLobbyFinish(GameState& gs, float roundTime);
