#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

// The character's shape on its own (menus, title runner, previews):
// its circle of the character's point count, and "Zarnok"'s decoration
// turned by the roll angle.
void drawCharacterShape(sf::RenderTarget& target, int world, int index, sf::Vector2f centre,
                        float radius, float rollAngle);
void drawZarnokDecoration(sf::RenderTarget& target, sf::Vector2f centre, float radius,
                          float rollAngle);
