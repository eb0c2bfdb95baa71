#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

struct GameState;

// The Multiplayer screen's pages, drawn and clicked in menu coordinates.

inline const sf::FloatRect kNameFieldBox{180.f, 170.f, 260.f, 38.f};
inline const sf::FloatRect kCodeFieldBox{40.f, 286.f, 270.f, 40.f};

void clickMainPage(GameState& gs, sf::Vector2f p);
void drawMainPage(const GameState& gs, sf::RenderTarget& target);

void clickLobbyPage(GameState& gs, sf::Vector2f p);
void drawLobbyPage(const GameState& gs, sf::RenderTarget& target);

// Leave (or Cancel, or Esc on the Lobby page): out of the lobby, back to the main page.
void leaveLobbyPage(GameState& gs);

// Small drawing helpers shared by the two pages.
namespace mpdraw {
void text(const GameState& gs, sf::RenderTarget& target, const std::string& s, unsigned size, float x, float y,
          sf::Color colour = sf::Color::White);
}  // namespace mpdraw
