#pragma once
// What the menu screens share: volume rows, outlined titles, the pause
// menu, starting a round from a menu, the pad's focus frame.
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
void refreshVolumeLabels(VolumeRow& music, VolumeRow& sound, const GameState& gs);
// A click on a "-" / "+" of the row; true when it hit one of the row's buttons.
bool clickVolumeRow(GameState& gs, const VolumeRow& row, bool music, sf::Vector2f p);
void drawVolumeRow(const VolumeRow& row, sf::RenderTarget& target);

// A text with an outline, its origin at the centre of its bounds.
sf::Text outlinedText(const GameState& gs, const std::string& text, unsigned size,
                      sf::Vector2f centre, sf::Color fill, float outline, sf::Color outlineColour);

// Puts the player at the start of (zone, round) of the current world.
void startRoundAtStart(GameState& gs, int zone, int round);

// Pause menu.
void clickPause(GameState& gs, sf::Vector2f p);
void drawPause(const GameState& gs, sf::RenderTarget& target);

// The pause menu's Act Select is there only where it can work (not in a
// maker test or a lobby round); its last button says where it goes.
bool actSelectOffered(const GameState& gs);
std::string pauseQuitLabel(const GameState& gs);

// The gamepad's focus frame around the focused button.
void drawPadFocus(const GameState& gs, sf::RenderTarget& target);

}  // namespace menus
