#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>

struct PlayScene;
struct DoomsdayState;

// The Doomsday Zone's drawing, in the files that draw each part.
namespace doomdraw {
// doomsday_draw_cast.cpp: everything that flies, in zone space.
void drawDoomsdayCast(const PlayScene& scene, sf::RenderTarget& target);
// doomsday_draw_display.cpp, in screen space: the red edge of low energy,
// the help's band and the display (title, bars, hearts, pips, dialogue
// line, help).
void drawLowEnergyEdge(sf::RenderTarget& target, const DoomsdayState& d, float time);
// The dark band under the help, over the space and under the cast.
void drawHelpBand(sf::RenderTarget& target, const DoomsdayState& d);
void drawDoomsdayDisplay(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time);
// doomsday_draw_rival.cpp: the rival; `marks` go over the player (the
// aiming mark drawn round him).
void addRival(sf::VertexArray& back, sf::VertexArray& glow, sf::VertexArray& body, sf::VertexArray& marks,
              const PlayScene& scene, float r);
float rivalRadius(float playerRadius);
}  // namespace doomdraw
