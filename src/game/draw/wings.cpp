/*
 * Loads the four wing textures in frame order, passing each path through locate when given. A
 * failed load clears that frame and turns enabled off, but the loop still tries the rest, so
 * enabled stays on only if all four load.
 */
#include "game/draw/wings.h"

#include <SFML/System/Err.hpp>
#include <iostream>
#include <memory>

#include "game/draw/play_scene.h"

const std::array<std::string, 4>& wingPicturePaths() {
    static const std::array<std::string, 4> paths = {
        "wings/wing_frame1_down.png", "wings/wing_frame2_mid.png",
        "wings/wing_frame3_neutral.png", "wings/wing_frame4_up.png"};
    return paths;
}

void loadWingPictures(WingPictures& wings, std::string (*locate)(const std::string&)) {
    wings.enabled = true;
    // Our own message is the one a player sees; keep the library's quiet.
    std::streambuf* libraryErr = sf::err().rdbuf(nullptr);
    for (size_t i = 0; i < 4; ++i) {
        auto texture = std::make_unique<sf::Texture>();
        std::string path = locate ? locate(wingPicturePaths()[i]) : wingPicturePaths()[i];
        if (!texture->loadFromFile(path)) {
            std::cerr << "Could not load " << path
                      << " -- place the 'wings' folder next to Zelkland. Wings disabled.\n";
            wings.enabled = false;
            wings.frames[i].reset();
            continue;
        }
        texture->setSmooth(true);
        wings.frames[i] = std::move(texture);
    }
    sf::err().rdbuf(libraryErr);
}
