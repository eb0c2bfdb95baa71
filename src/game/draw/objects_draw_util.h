#pragma once
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <initializer_list>

#include "game/draw/draw_round_util.h"

// Shape helpers for the objects' pictures. Everything is appended to one
// sf::Triangles array per layer so hundreds of objects cost a few draws.
namespace objdraw {

using rounddraw::addQuad;
using rounddraw::addRect;
using rounddraw::addTriangle;
using rounddraw::mix;
using rounddraw::withAlpha;

void addEllipse(sf::VertexArray& va, sf::Vector2f c, float rx, float ry, sf::Color col, int segments = 16);
void addDisc(sf::VertexArray& va, sf::Vector2f c, float r, sf::Color col, int segments = 16);
// A disc whose colour fades from `inner` at the centre to `outer` at the rim.
void addGlow(sf::VertexArray& va, sf::Vector2f c, float r, sf::Color inner, sf::Color outer,
             int segments = 20);
void addRing(sf::VertexArray& va, sf::Vector2f c, float r0, float r1, sf::Color col, int segments = 24);
// A straight stroke of the given width from a to b.
void addLine(sf::VertexArray& va, sf::Vector2f a, sf::Vector2f b, float width, sf::Color col);
// A star of `points` tips turned by `angle` (radians).
void addStar(sf::VertexArray& va, sf::Vector2f c, float outer, float inner, int points, float angle,
             sf::Color col);
// A convex polygon given in order round its edge, offset by `at`.
void addConvex(sf::VertexArray& va, sf::Vector2f at, std::initializer_list<sf::Vector2f> points,
               sf::Color col);

// The seven stone colours, in the stone order.
sf::Color stoneColour(int i);

}  // namespace objdraw
