#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

#include "app/controls.h"

struct GameState;

constexpr float kMaxFrameTime = 0.1f;
float clampFrameTime(float seconds);

// One window event. menuPoint and coursePoint are the
// mouse position in menu and course coordinates (the loop converts them).
void handleEvent(GameState& gs, const sf::Event& event, sf::Vector2f menuPoint,
                 sf::Vector2f coursePoint);
void handleKeyPressed(GameState& gs, sf::Keyboard::Key key, bool ctrl);
// A pad button bound to a pressed action does what the action's key does:
// pause, flap, or ask the loop for a screenshot.
void pressActionButton(GameState& gs, Action action);
void handleFocusLost(GameState& gs);

// Closing: save progress and settings, then close the window.
void closeGame(GameState& gs);

// A frame after the events, with a measured frame time (clamped here): the
// lobby, the screen (with the play core), the camera, the hand-over and
// dropped files, the achievements by stones and the music.
void updateFrame(GameState& gs, float measuredSeconds);

// Points the view where the shown screen looks: the play camera on the play
// screens, the middle of the picture elsewhere.
void updateCamera(GameState& gs);

// Drawing without the window: clear, draw the screen, the status and the FPS.
void drawFrame(const GameState& gs, sf::RenderTarget& target);
