#pragma once
#include <string>

// Sound and music entry points used by the rest of the game.
struct GameState;

struct AudioState {};

void playEffect(GameState& gs, const std::string& name);
void updateMusic(GameState& gs);
