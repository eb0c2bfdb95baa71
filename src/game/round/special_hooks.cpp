#include "game/round/special_hooks.h"

#include "app/game_state.h"
#include "game/cast/zones.h"

void openSpecialStage(GameState&, sf::Vector2f) {}

void openHiddenTemple(GameState&, sf::Vector2f) {}

bool specialPortalOpen(const GameState& gs) { return (gs.progress.stonesMask & kAllStones) != kAllStones; }

bool divinePortalOpen(const GameState& gs) {
    const Progress& p = gs.progress;
    return (p.stonesMask & kAllStones) == kAllStones && p.world == 0 && p.character != 0 &&
           (p.divineMask & kAllStones) != kAllStones;
}
