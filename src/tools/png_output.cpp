/*
 * Checks for an X display through the DISPLAY variable, then renders one frame into an off-screen
 * texture and saves it as a PNG. writeFramePng returns 0 on success and 1 when the display, the
 * texture or the file fails.
 */
#include "game/core/screen_size.h"
#include "tools/png_output.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <cstdlib>
#include <iostream>

bool displayAvailable(const std::string& command) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return true;
    std::cerr << "zelktool " << command << ": pictures and windows need a display (DISPLAY is not set)\n";
    return false;
}

int writeFramePng(const std::string& command, const std::string& path,
                  const std::function<void(sf::RenderTarget&)>& draw) {
    sf::RenderTexture tex;
    if (!displayAvailable(command)) return 1;
    if (!tex.create(kScreenWidthPixels, kScreenHeightPixels)) {
        std::cerr << "zelktool " << command << ": cannot create a picture (is a display available?)\n";
        return 1;
    }
    tex.clear(sf::Color(20, 20, 30));
    draw(tex);
    // display() finishes the drawing into the texture, and only then does copyToImage hold what
    // draw made.
    tex.display();
    if (!tex.getTexture().copyToImage().saveToFile(path)) {
        std::cerr << "zelktool " << command << ": cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
