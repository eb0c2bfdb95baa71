#pragma once

struct PlayerState;

// Sets the player's body to the character's colour and point count.
void applyCharacterLook(PlayerState& player, int world, int index);
