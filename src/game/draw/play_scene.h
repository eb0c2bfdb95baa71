#pragma once
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/world.h"

// The four wing pictures, in frame order (0 down, 1 mid, 2 neutral, 3 up).
struct WingPictures {
    std::array<std::unique_ptr<sf::Texture>, 4> frames;
    bool enabled = true;  // false when one of them did not load
};

// Another player of a lobby, drawn as a translucent ghost with a name tag.
struct GhostLook {
    sf::Vector2f position;
    float radius = 25.f;
    int table = 0, index = 0;  // the ghost's character
    sf::Color fill;             // alpha is added when drawn
    float angle = 0.f;          // roll angle, for characters with features
    sf::Vector2f heading;       // where it is going (its eyes look there); zero: straight out
    std::string name;
};

// What drawing a round needs: the play core's state, read only, and the
// few things of the window around it.
struct PlayScene {
    const World& world;
    const sf::Font* font = nullptr;      // null: no texts (the font did not load)
    sf::View view;                       // the camera, course space, letterboxed
    const WingPictures* wings = nullptr;  // null: the wings are off
    const sf::Texture* playerPicture = nullptr;  // an enabled mod's picture, or null
    bool placing = false;                // the debug placing screen
    std::vector<GhostLook> ghosts;       // other players of a lobby round
    std::string lobbyLine;               // the lobby round's line over the round
};
