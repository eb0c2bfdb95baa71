#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>

// The size of the game's window when it is not fullscreen: the 800 x 600
// picture at 1x, 1.5x or 2x, or as large as the screen allows. Whatever the
// choice, the window never opens larger than the screen. Remembered in
// "window.txt" in the app-data folder as one word: 1, 1.5, 2 or fit.
enum class WindowSize : int { Normal, OneAndHalf, Double, Fit };
constexpr int kWindowSizeCount = 4;

// The choice's name: "Window: 1x", "Window: 1.5x", "Window: 2x", "Window: Fit".
std::string windowSizeLabel(WindowSize size);
// The button's two lines: the name and the window's size on this desktop
// ("Window: 1.5x" over "1200 x 900"); the name alone when no desktop is known.
std::string windowSizeButtonLabel(WindowSize size, sf::Vector2u desktop);
// The next choice, round and round, passing over the ones that would open
// the window at a size an earlier choice already gives on this desktop (on
// a 1280 x 1024 screen 2x and Fit are 1.5x again). All four when no desktop is known.
WindowSize nextWindowSize(WindowSize size, sf::Vector2u desktop);

// The window's size in pixels for a choice on a desktop of the given size:
// the picture's shape always, and room left for the desktop's panels and the
// window's title bar. Never below 200 x 150.
sf::Vector2u windowPixelSize(WindowSize size, sf::Vector2u desktop);

// The file's text; anything but the four words reads as 1x.
WindowSize parseWindowSize(const std::string& text);
std::string formatWindowSize(WindowSize size);

WindowSize loadWindowSize();
void saveWindowSize(WindowSize size);
