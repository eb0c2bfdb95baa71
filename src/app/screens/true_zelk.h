#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

#include "app/screen.h"

struct GameState;

// The hidden conversation opened by dropping the second world onto the game.
struct TrueZelkState {
    Screen returnScreen = Screen::Title;
    int lineIndex = -1;
    float shownChars = 0.f;
    float timer = 0.f;
    float fade = -1.f;
};

constexpr int kTrueZelkLineCount = 13;
const std::string& trueZelkLine(int index);

// A dropped path whose last component, without spaces, hyphens and
// underscores and lowercased, contains "zelkland2".
bool isTrueZelkTrigger(const std::string& path);

void enterTrueZelk(GameState& gs);
void updateTrueZelk(GameState& gs, float dt);
void advanceTrueZelk(GameState& gs);
void escapeTrueZelk(GameState& gs);
void drawTrueZelk(const GameState& gs, sf::RenderTarget& target);
