// Stand-ins for the parts of the game built on top of the round; each is
// replaced by its own part's file.
#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "game/round/round_hooks.h"

void drawFormPanel(const GameState&, sf::RenderTarget&) {}
void finishMakerTest(GameState& gs, const std::string&) { endMakerTest(gs); }
void reportLobbyFinish(GameState&, float) {}
