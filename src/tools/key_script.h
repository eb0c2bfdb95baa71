#pragma once
#include <SFML/Window/Keyboard.hpp>
#include <optional>
#include <string>
#include <vector>

// The key scripts of the headless commands: lines "FRAMES KEYS..." ("120 D",
// "30 D W"; keys A-Z, Space, Enter, Esc, Left, Right, Up, Down; # comments). The keys
// are held for the line's frames.

constexpr int kMaxFrames = 10'000'000;
constexpr std::size_t kMaxScriptBytes = 1 << 20;

struct KeyLine {
    int frames = 0;
    std::vector<sf::Keyboard::Key> keys;
    bool flap = false;
};

std::optional<sf::Keyboard::Key> keyFromName(std::string name);
// The script; an error names the command and the line and gives nullopt.
std::optional<std::vector<KeyLine>> parseKeyScript(const std::string& text, const char* command);
