#pragma once
#include <SFML/Graphics/RenderTarget.hpp>

struct PlayScene;

// The sphere stage: the turning checkerboard round the runner, spheres,
// the jump's ring and shadow, and its texts.
void drawSpecialStage(const PlayScene& scene, sf::RenderTarget& target);
// The hidden temple: the hall, its seven carved slots, the doorway, the
// opening sequence, the title and the warning card.
void drawTemple(const PlayScene& scene, sf::RenderTarget& target);
// The Doomsday Zone: the star field, asteroids, enemies and their shots,
// gems, the rival, the player, flashes and bursts, and its display (title,
// help, energy bar or fight hearts, the rival's hits, the dialogue line).
void drawDoomsdayZone(const PlayScene& scene, sf::RenderTarget& target);
// A block of centred lines with a dark outline, in screen space.
void drawStageText(const PlayScene& scene, sf::RenderTarget& target, const std::string& text, unsigned size,
                   sf::Vector2f centre, sf::Color colour);
