#pragma once
#include <SFML/System/Vector2.hpp>

struct World;

// The doors out of a course into the special stage and the hidden temple.
// Going through asks the shell to open the stage or the temple (an event);
// they are not built yet, so for now play goes on.

// A Special Zone Portal was entered; the player comes back at `returnAt`.
void openSpecialStage(World& world, sf::Vector2f returnAt);
// A Divine Special Zone Portal was entered; the player comes back at `returnAt`.
void openHiddenTemple(World& world, sf::Vector2f returnAt);

// Fewer than seven Secret Stones held: special portals lead somewhere.
bool specialPortalOpen(const World& world);
// All seven Secret Stones, a character of world 0 other than its first,
// and fewer than seven Divine Stones awakened.
bool divinePortalOpen(const World& world);
