#pragma once

struct World;

// Gems, hearts coming back, air bubbles and the air countdown under water.

constexpr float kFullAir = 30.f;
constexpr float kDrowningAir = 12.f;  // below this the countdown shows and its music plays
constexpr float kGaspTime = 0.8f;

// Collects every gem the player touches this frame.
void collectGems(World& world);

// Bubble vents, rising bubbles, and the air countdown with drowning.
void updateAir(World& world, float dt);

// The player's head (0.3 of the radius above the centre) is under water.
bool headUnderWater(const World& world);

// The countdown number shown while drowning: 5 down to 0.
int drowningNumber(float air);
// Its scale: swells once every 2 s of air.
float drowningScale(float air);
