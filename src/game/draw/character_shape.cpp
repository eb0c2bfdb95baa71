/*
 * A character is drawn with SFML shapes from the cast tables. Its body is a `CircleShape` whose
 * point count makes it a polygon, centred through its origin and turned by the roll angle. A
 * character named "Zarnok" also gets an orange star turning with the same angle and a ring around
 * it.
 */
#include "game/draw/character_shape.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <cmath>

#include "game/cast/zones.h"

void drawZarnokDecoration(sf::RenderTarget& target, sf::Vector2f centre, float radius,
                          float rollAngle) {
    // A five-pointed star that turns as he rolls, with a ring around it.
    sf::ConvexShape star(10);
    // Ten points alternate between tips at 0.62 and notches at 0.27 of the radius. Starting at
    // -pi/2 puts the first tip straight up at zero roll.
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? radius * 0.62f : radius * 0.27f;
        float a = rollAngle + float(i) * 3.14159265f / 5.f - 3.14159265f / 2.f;
        star.setPoint(size_t(i), {std::cos(a) * r, std::sin(a) * r});
    }
    star.setPosition(centre);
    star.setFillColor(sf::Color(255, 120, 40));
    target.draw(star);
    sf::CircleShape ring(radius * 0.8f, 40);
    ring.setOrigin(radius * 0.8f, radius * 0.8f);
    ring.setPosition(centre);
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineThickness(2.f);
    ring.setOutlineColor(sf::Color(200, 120, 20));
    target.draw(ring);
}

void drawCharacterShape(sf::RenderTarget& target, int world, int index, sf::Vector2f centre,
                        float radius, float rollAngle) {
    sf::CircleShape body(radius, size_t(characterPoints(world, index)));
    body.setOrigin(radius, radius);
    body.setPosition(centre);
    // The roll angle is in radians, and `setRotation` takes degrees, hence the factor 57.29.
    body.setRotation(rollAngle * 57.2957795f);
    body.setFillColor(characterColour(world, index));
    body.setOutlineThickness(2.f);
    body.setOutlineColor(sf::Color(20, 20, 40, 160));
    target.draw(body);
    // The name match is exact, so only the cast entry named "Zarnok" gets the decoration.
    if (characterName(world, index) == "Zarnok") drawZarnokDecoration(target, centre, radius, rollAngle);
}
