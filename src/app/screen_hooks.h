#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

struct GameState;
struct SaveSlot;

// The places where the shell reaches the rest of the game: per-screen
// updates and drawings, and the calls the loop makes into subsystems.

void updateCurrentScreen(GameState& gs);             // every frame, after the lobby
void drawCurrentScreen(const GameState& gs, sf::RenderTarget& target);

void handleMenuClick(GameState& gs, sf::Vector2f menuPoint);
bool handlePauseClick(GameState& gs, sf::Vector2f menuPoint);
void handleDebugClick(GameState& gs, sf::Vector2f coursePoint, bool left);
void moveDebugSelection(GameState& gs, int step);
// The multiplayer text fields (app/menus_fields.cpp).
bool multiplayerFieldFocused(const GameState& gs);
void handleTextInput(GameState& gs, unsigned codepoint);
void handleFieldKey(GameState& gs, int key, bool ctrl);


// A slot's round, the player where the slot says (or at the round's start
// when no one could play from there); the Playing screen.
void enterSlotRound(GameState& gs, const SaveSlot& slot);
void startDoomsdayZone(GameState& gs);
void restartDoomsdayZone(GameState& gs);             // pause menu, on the Doomsday Zone
void restartMakerTest(GameState& gs);                // pause menu, during a maker test
void endMakerTest(GameState& gs);                    // "Back to Editor"
float makerScrollX(const GameState& gs);             // the editor's scroll, for its view
// The goal of a course-maker test was reached: back to the editor with a message.
void finishMakerTest(GameState& gs, const std::string& message);
void enterDebugFly(GameState& gs);
void leaveDebugFly(GameState& gs);
