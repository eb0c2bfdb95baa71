#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

struct GameState;

constexpr float kMaxFrameTime = 0.1f;
float clampFrameTime(float seconds);

// Step 2 of a pass: one window event. menuPoint and coursePoint are the
// mouse position in menu and course coordinates (the loop converts them).
void handleEvent(GameState& gs, const sf::Event& event, sf::Vector2f menuPoint,
                 sf::Vector2f coursePoint);
void handleKeyPressed(GameState& gs, sf::Keyboard::Key key, bool ctrl);
void handleFocusLost(GameState& gs);

// Closing: save progress and settings, then close the window.
void closeGame(GameState& gs);

// Steps 3 to 17 with a measured frame time (clamped here).
void updateFrame(GameState& gs, float measuredSeconds);

// Step 18 without the window: clear, draw the screen, the status and the FPS.
void drawFrame(const GameState& gs, sf::RenderTarget& target);
