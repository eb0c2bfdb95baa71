#pragma once
#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>

// The player's body as plain data; the drawing turns it into its circle.
struct PlayerBody {
    sf::Vector2f position;  // the centre
    float radius = 0.f;
    std::size_t pointCount = 30;  // the character's shape: a circle or a polygon
    sf::Color fill = sf::Color::White;
};

// The player's look as the enabled mods set it: a rainbow cycle, or a fixed
// colour in place of the character's own. A script's "color" step goes
// over it; "color normal" comes back to it.
struct ModLook {
    bool rainbow = false;
    bool hasColor = false;
    sf::Color color{255, 255, 255};
};

// The player's circle and its movement values. One instance lives in the
// game state; rounds reset a few fields, the rest carry across rounds.
struct PlayerState {
    PlayerBody body;
    float radius = 25.f;
    float velocityY = 0.f;
    bool onGround = false;
    bool onGroundAtStart = false;
    bool onTerrain = false;
    int cloudIndex = -1;
    float dashSpeed = 0.f;
    float momentumX = 0.f;
    float holdTime = 0.f;
    float lastDirection = 0.f;
    float horizontalSpeed = 0.f;
    float rollAngle = 0.f;
    sf::Vector2f lastSafePosition{100.f, 495.f};
    float swimCooldown = 0.f;
    float flapCooldown = 0.f;
    int wingFrame = -1;
    float wingTimer = 0.f;
    bool jumpHeld = false;
    bool jumpHeldBefore = false;
    float playTime = 0.f;
};

// Movement values, recomputed whenever the set of enabled mods changes.
struct PhysicsSettings {
    float gravity = 1200.f;
    float runSpeed = 280.f;
    float jumpVelocity = -500.f;
    float radius = 25.f;
};
