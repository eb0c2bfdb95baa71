#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>

#include "game/doomsday/doomsday.h"

struct World;

// The pieces of a Doomsday frame, in doomsday.cpp's order.
namespace doom {

void flyPlayer(World& world, float dt);
// The player's body between the screen's sides, below the display's top bar
// and above the bottom edge; also after the frame's knocks and pushes.
void keepPlayerOnScreen(World& world);
// The highest the player's centre goes: his body just below the top bar.
float playTop(const World& world);
void spawnFlightThings(World& world);
void moveAsteroids(World& world, float dt);
void moveEnemies(World& world, float dt);
void takeGems(World& world);
void moveShots(World& world, float dt);
void runStory(World& world);
void runFight(World& world, float dt);

// A hurt of the flight (energy - amount) from a source, under protection.
void hurtFlight(World& world, sf::Vector2f source, float amount);
// A fight heart lost, under protection and not while dashing.
void loseFightHeart(World& world);
// Phase 8, and which phase comes after it, with the rival's (or the zone's) line.
void fail(World& world, int restartPhase, const std::string& line);
// A line in the dialogue line for 4 s; `rival` puts his name before it.
void say(World& world, const std::string& text, bool rival);
void enterPhase(DoomsdayState& d, int phase);
// Eight hits: the explosion, the achievement, phase 7.
void winFight(World& world);
// A shot from a point towards an angle (radians) at a speed.
void fireShot(DoomsdayState& d, sf::Vector2f from, float angle, float speed);

float length(sf::Vector2f v);
sf::Vector2f unit(sf::Vector2f v);
// Moves `from` towards `to` by at most `step`; true when it arrived.
bool moveTowards(sf::Vector2f& from, sf::Vector2f to, float step);
float between(World& world, float lo, float hi);

}  // namespace doom
