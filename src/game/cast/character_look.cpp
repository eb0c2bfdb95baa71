/*
 * Copies the character's colour and point count from the cast table onto the player's body.
 */
#include "game/cast/character_look.h"

#include <cstddef>

#include "game/cast/zones.h"
#include "game/player/player.h"

void applyCharacterLook(PlayerState& player, int world, int index) {
    player.body.fill = characterColour(world, index);
    player.body.pointCount = std::size_t(characterPoints(world, index));
}
