#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct PlayScene;

// The round picture, drawn through the camera scene.view. drawRound draws all of
// it; the pieces are public so that the play screen can put its own objects
// (badniks, hazards, gems, ...) between the course and the player.
// Drawing never changes the state; the target's view is restored afterwards.
void drawRound(sf::RenderTarget& target, const PlayScene& scene);

// Sky gradient, backdrop and zone scenery, in screen space behind everything.
void drawRoundBackground(sf::RenderTarget& target, const PlayScene& scene);
// Ground body and edge strip of the course (course space, scene.view set).
void drawRoundGround(sf::RenderTarget& target, const PlayScene& scene);
// Cloud platforms, moving clouds, springs, dash panels, goal post, portal.
void drawRoundCourseObjects(sf::RenderTarget& target, const PlayScene& scene);
// The player's body, streaks, decoration and wings.
// The player's body (or a mod's picture) at a point, its radius scaled:
// the runner of the special stage and the temple.
void drawPlayerBodyAt(sf::RenderTarget& target, const PlayScene& scene, sf::Vector2f at, float scale);
void drawRoundPlayer(sf::RenderTarget& target, const PlayScene& scene);
// Translucent water over everything below the water level (water rounds).
void drawRoundWater(sf::RenderTarget& target, const PlayScene& scene);
