#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct PlayScene;

// The pieces of the objects' picture (course space, camera view set).
void drawBadniksAndShots(const PlayScene& scene, sf::RenderTarget& target);  // badniks, bombs, shots
void drawPlacedObjects(const PlayScene& scene, sf::RenderTarget& target);    // spikes, portals, stones

// The objects' layers, in course space (the camera view set) unless said otherwise.
void drawCourseHazards(const PlayScene& scene, sf::RenderTarget& target);  // hazards, jets, lifts, spike pit
void drawObjects(const PlayScene& scene, sf::RenderTarget& target);        // placed objects, badniks, shots, bombs
void drawParticles(const PlayScene& scene, sf::RenderTarget& target);
void drawDebugPlacingText(const PlayScene& scene, sf::RenderTarget& target);  // screen space
