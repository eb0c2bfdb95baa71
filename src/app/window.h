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

// Where a window pixel lies in a view's coordinates, for a window of the
// given size: the same sum the window itself does, so the tests can check
// the letterbox's clicks without a window.
sf::Vector2f windowPixelToView(sf::Vector2i pixel, sf::Vector2u windowSize, const sf::View& view);

// A mouse position in the window, in the menus' fixed 800 x 600 coordinates
// and in the course's (through the camera), both letterboxed like the picture.
struct PointerPoints {
    sf::Vector2f menu;
    sf::Vector2f course;
};
PointerPoints pointerPoints(const sf::View& camera, sf::Vector2u windowSize, sf::Vector2i pixel);

// The 64 x 64 window icon, drawn in code.
const sf::Image& windowIcon();
// The same design at any size (the desktop's icons); at 64 it is the
// window icon pixel for pixel.
sf::Image drawIcon(unsigned size);

// Opens (or re-opens) the window, windowed at the chosen window size (see
// window_size.h) or fullscreen on the desktop mode, with the title, icon,
// 60-FPS limit and letterboxed view.
void createGameWindow(GameState& gs, bool fullscreen);

// Options' "Window" button: the next size, remembered, and the window (when
// it is not fullscreen) resized to it and centred on the screen.
void changeWindowSize(GameState& gs);
