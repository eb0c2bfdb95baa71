#pragma once
// Shared by the menu files only: each screen's click and draw functions and
// the small helpers they have in common.
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <string>

#include "app/menus.h"

struct GameState;

namespace menus {

// Volume steps: +/- 10, clamped to 0 ... 100, settings saved every time.
void stepMusicVolume(GameState& gs, int delta);
void stepSoundVolume(GameState& gs, int delta);
std::string volumeLabel(const std::string& name, int volume);
// A click on a "-" / "+" of the row; true when it hit one of the row's buttons.
bool clickVolumeRow(GameState& gs, const VolumeRow& row, bool music, sf::Vector2f p);
void drawVolumeRow(const VolumeRow& row, sf::RenderTarget& target);

// A text with an outline, its origin at the centre of its bounds.
sf::Text outlinedText(const GameState& gs, const std::string& text, unsigned size,
                      sf::Vector2f centre, sf::Color fill, float outline, sf::Color outlineColour);

// Puts the player at the start of (zone, round) of the current world.
void startRoundAtStart(GameState& gs, int zone, int round);

// Title, options, extras and the achievements' Back button.
void clickTitle(GameState& gs, sf::Vector2f p);
void clickOptions(GameState& gs, sf::Vector2f p);
void clickExtras(GameState& gs, sf::Vector2f p);
void clickAchievements(GameState& gs, sf::Vector2f p);
void drawTitleButtons(const GameState& gs, sf::RenderTarget& target);
void drawOptions(const GameState& gs, sf::RenderTarget& target);
void drawExtras(const GameState& gs, sf::RenderTarget& target);

// Save slots and the new-game screen.
void pickSlot(GameState& gs, int slot);
void startNoSave(GameState& gs);
void startNewGame(GameState& gs);
void stepWorld(GameState& gs, int step);
void stepCharacter(GameState& gs, int step);
void clickSaveSlots(GameState& gs, sf::Vector2f p);
void clickNewGame(GameState& gs, sf::Vector2f p);
void drawSaveSlots(const GameState& gs, sf::RenderTarget& target);
void drawNewGame(const GameState& gs, sf::RenderTarget& target);

// Pause menu.
void clickPause(GameState& gs, sf::Vector2f p);
void drawPause(const GameState& gs, sf::RenderTarget& target);

// Act select.
void openActSelect(GameState& gs);
// The pause menu's Act Select is there only where it can work (not in a
// maker test or a lobby round); its last button says where it goes.
bool actSelectOffered(const GameState& gs);
std::string pauseQuitLabel(const GameState& gs);
void chooseRound(GameState& gs, int zone, int round);
void clickActSelect(GameState& gs, sf::Vector2f p);
void drawActSelect(const GameState& gs, sf::RenderTarget& target);

// The gamepad's focus frame around the focused button.
void drawPadFocus(const GameState& gs, sf::RenderTarget& target);

}  // namespace menus
