/*
 * Decides from the stone masks in the player's progress which special portal leads anywhere; going
 * through only emits an event for the shell to open the stage or temple.
 */
#include "game/round/special_hooks.h"

#include "game/core/world.h"
#include "game/cast/zones.h"

void openSpecialStage(World& world, sf::Vector2f returnAt) { emit(world, EnterSpecialStage{returnAt}); }

void openHiddenTemple(World& world, sf::Vector2f returnAt) { emit(world, EnterHiddenTemple{returnAt}); }

// Any bit of kAllStones missing keeps the special stage open; bits outside kAllStones are masked
// off and never count.
bool specialPortalOpen(const World& world) { return (world.progress.stonesMask & kAllStones) != kAllStones; }

bool divinePortalOpen(const World& world) {
    const Progress& p = world.progress;
    return (p.stonesMask & kAllStones) == kAllStones && p.world == 0 && p.character != 0 &&
           (p.divineMask & kAllStones) != kAllStones;
}
