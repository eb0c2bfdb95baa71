#pragma once
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Graphics/View.hpp>

// Small helpers shared by the round's drawing files.
namespace rounddraw {

sf::Color mix(sf::Color a, sf::Color b, float t);
sf::Color withAlpha(sf::Color c, int alpha);

// Appends two triangles (a sf::Triangles array) for the quad a-b-c-d, given
// in order around its edge, with a colour per corner.
void addQuad(sf::VertexArray& va, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Vector2f d,
             sf::Color ca, sf::Color cb, sf::Color cc, sf::Color cd);
void addRect(sf::VertexArray& va, float left, float top, float width, float height, sf::Color c);
void addTriangle(sf::VertexArray& va, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Color col);

// A fixed pseudo-random fraction in [0, 1) for an integer: scenery jitter
// that is the same every frame.
float jitter(int i);

// Left and right x of the view in course space.
struct XRange {
    float left = 0.f, right = 0.f;
};
XRange visibleX(const sf::View& view, float margin);

// An 800 x 600 screen-space view that keeps the letterbox of `like`.
sf::View screenView(const sf::View& like);

}  // namespace rounddraw
