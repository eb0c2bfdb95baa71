#pragma once
#include <SFML/System/Vector2.hpp>

struct GameState;

// The doors out of a course into the special stage and the hidden temple.
// The stage and the temple are not built yet: opening them does nothing.

// A Special Zone Portal was entered; the player comes back at `returnAt`.
void openSpecialStage(GameState& gs, sf::Vector2f returnAt);
// A Divine Special Zone Portal was entered; the player comes back at `returnAt`.
void openHiddenTemple(GameState& gs, sf::Vector2f returnAt);

// Fewer than seven Secret Stones held: special portals lead somewhere.
bool specialPortalOpen(const GameState& gs);
// All seven Secret Stones, a character of world 0 other than its first,
// and fewer than seven Divine Stones awakened.
bool divinePortalOpen(const GameState& gs);
