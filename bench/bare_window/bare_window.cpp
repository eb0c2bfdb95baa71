// The floor of the start-up benchmark (bench/startup.sh): the least a game
// of ours can do before its first frame. It opens the game's window (800 x
// 600, the same drawing context, 60 frames a second), loads the game's font
// and draws one text, and keeps drawing it until it is closed or stopped.
// ZELKLAND_FIRST_FRAME_LOG=FILE gets the milliseconds from the process's
// start to the first displayed frame, measured as the game measures them,
// then its steps one a line ("NAME MS"), named as the game's are.
#include <SFML/Graphics.hpp>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/process_clock.h"

namespace {

// The game's font (platform.cpp).
const char* const kFontPath = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// The steps to the first frame, as the game's start-up clock records them.
struct Steps {
    double lastMs = 0.0;
    std::string lines;
    void step(const char* name) {
        double now = msSinceProcessStart();
        lines += std::string(name) + " " + std::to_string(now - lastMs) + "\n";
        lastMs = now;
    }
};

void writeLog(const std::string& path, double ms, const std::string& steps) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial);
        out << ms << "\n" << steps;
    }
    std::rename(partial.c_str(), path.c_str());
}

}  // namespace

int main() {
    Steps steps;
    steps.step("program start");
    const char* log = std::getenv("ZELKLAND_FIRST_FRAME_LOG");
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Zelkland floor", sf::Style::Default,
                            sf::ContextSettings(0, 0, 0, 1, 1));
    window.setFramerateLimit(60);
    steps.step("window and GL context");
    sf::Font font;
    if (!font.loadFromFile(kFontPath)) return 1;
    steps.step("font");
    sf::Text text("Zelkland", font, 48);
    text.setPosition(300.f, 260.f);
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed) window.close();
        if (log) steps.step("first update");
        window.clear(sf::Color(20, 20, 30));
        window.draw(text);
        if (log) steps.step("first drawing");
        window.display();
        if (log) {
            steps.step("first display");
            writeLog(log, msSinceProcessStart(), steps.lines);
            log = nullptr;
        }
    }
    return 0;
}
