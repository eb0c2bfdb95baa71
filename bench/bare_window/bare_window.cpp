// The floor of the start-up benchmark (bench/startup.sh): the least a game
// of ours can do before its first frame. It opens the game's window (800 x
// 600, the same drawing context, 60 frames a second), loads the game's font
// and draws one text, and keeps drawing it until it is closed or stopped.
// ZELKLAND_FIRST_FRAME_LOG=FILE gets the milliseconds from the process's
// start to the first displayed frame, measured as the game measures them.
#include <SFML/Graphics.hpp>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/process_clock.h"

namespace {

// The game's font (platform.cpp).
const char* const kFontPath = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

void writeLog(const std::string& path, double ms) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial);
        out << ms << "\n";
    }
    std::rename(partial.c_str(), path.c_str());
}

}  // namespace

int main() {
    const char* log = std::getenv("ZELKLAND_FIRST_FRAME_LOG");
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Zelkland floor", sf::Style::Default,
                            sf::ContextSettings(0, 0, 0, 1, 1));
    window.setFramerateLimit(60);
    sf::Font font;
    if (!font.loadFromFile(kFontPath)) return 1;
    sf::Text text("Zelkland", font, 48);
    text.setPosition(300.f, 260.f);
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed) window.close();
        window.clear(sf::Color(20, 20, 30));
        window.draw(text);
        window.display();
        if (log) {
            writeLog(log, msSinceProcessStart());
            log = nullptr;
        }
    }
    return 0;
}
