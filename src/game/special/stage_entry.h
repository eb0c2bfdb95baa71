#pragma once
#include <SFML/System/Vector2.hpp>

struct World;

// Ways in and out of the special stage and the hidden temple. The course
// stays as it was while the player is away; the player comes back at the
// return position.

// From a course portal (its return point) or a placed Special Zone Portal:
// the ordinary stage for the number of Secret Stones held.
void openSpecialStage(World& world, sf::Vector2f returnAt);
// From the same portals when the divine portal condition holds.
void openHiddenTemple(World& world, sf::Vector2f returnAt);
// From the temple's warning: the divine stage of Divine Stone k + 1.
void enterDivineStage(World& world, int k);
// Back to the play screen at the return position.
void returnToCourse(World& world);

// Whether the portals lead anywhere: fewer than seven Secret Stones, or the
// divine condition (all seven, a character of world 0 other than its first,
// fewer than seven Divine Stones).
bool specialPortalOpen(const World& world);
bool divinePortalOpen(const World& world);
