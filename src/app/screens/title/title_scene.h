#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct GameState;

// Sky and ground colours of the title sky at time t (seconds): it
// cross-fades through the five zones of the first world.
struct SkyColours {
    sf::Color top, bottom;
};
SkyColours titleSkyAt(float t);

void drawTitleScene(const GameState& gs, sf::RenderTarget& target);
