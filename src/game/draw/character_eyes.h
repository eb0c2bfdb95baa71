#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

// Eyes on a character's shape, drawn over it: two round eyes in its upper
// half that look the way it goes and blink now and then. The shape itself
// is left as it is.
struct EyesPose {
    sf::Vector2f centre;   // the shape's centre
    float radius = 25.f;   // the shape's radius
    sf::Vector2f heading;  // where it goes (any length); zero looks straight out
    float time = 0.f;      // the clock its blinks follow: the same time, the same picture
    int points = 40;       // the shape's corners: the eyes stay inside a triangle too
    float blinkSeed = 0.f; // shifts the blinks, so that a crowd does not blink together
    sf::Uint8 alpha = 255;
};

// How open the eyes are at a time: 1 open, 0 shut. A blink every few
// seconds, now and then a double one.
float eyeOpenness(float time, float blinkSeed = 0.f);

void addCharacterEyes(sf::VertexArray& triangles, const EyesPose& pose);
// One call for a character on its own (the title's runner, say):
//   drawCharacterEyes(target, centre, radius, velocity, time, points);
void drawCharacterEyes(sf::RenderTarget& target, sf::Vector2f centre, float radius, sf::Vector2f heading,
                       float time, int points = 40);
