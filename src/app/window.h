#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Graphics/Image.hpp>

struct GameState;

constexpr float kGameWidth = 800.f;
constexpr float kGameHeight = 600.f;

// The viewport that keeps an 800 x 600 picture's shape in a window of the given size.
sf::FloatRect letterboxViewport(float windowWidth, float windowHeight);
void letterboxView(sf::RenderWindow& window, sf::View& view);

// The 64 x 64 window icon, drawn in code.
const sf::Image& windowIcon();

// Opens (or re-opens) the window, windowed at 800 x 600 or fullscreen on the
// desktop mode, with the title, icon, 60-FPS limit and letterboxed view.
void createGameWindow(GameState& gs, bool fullscreen);
