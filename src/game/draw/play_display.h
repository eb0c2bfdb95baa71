#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct PlayScene;

// The play screen: the round picture, its objects, the boss and the play
// display (hearts, gems, air, titles) over them.
void drawPlayScreen(const PlayScene& scene, sf::RenderTarget& target);

// The boss in course space, and its title and hit-point pips in screen space.
void drawBoss(const PlayScene& scene, sf::RenderTarget& target);
void drawBossDisplay(const PlayScene& scene, sf::RenderTarget& target);
// The forms' energy panel in screen space; its background, and the colour
// its text takes for a form's colour (readable on it whatever is behind).
void drawFormPanel(const PlayScene& scene, sf::RenderTarget& target);
sf::Color formPanelBackground();
sf::Color formPanelTextColour(sf::Color formColour);

// A lobby round: the other players as ghosts (course space) and the
// round's line at the top of the screen (screen space).
void drawGhosts(const PlayScene& scene, sf::RenderTarget& target);
// Arrows at the screen's edge for the ghosts off the screen (screen space).
void drawGhostMarkers(const PlayScene& scene, sf::RenderTarget& target);
void drawLobbyLine(const PlayScene& scene, sf::RenderTarget& target);
