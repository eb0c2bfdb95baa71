#include "app/app.h"

#include <SFML/System/Err.hpp>
#include <cstdlib>
#include <iostream>

#include "app/game_state.h"
#include "app/gamepad.h"
#include "app/loop.h"
#include "app/menus.h"
#include "app/saved_files.h"
#include "app/screenshot.h"
#include "app/startup.h"
#include "app/window.h"
#include "game/draw/wings.h"
#include "platform/platform.h"
#include "platform/signals.h"

namespace {

void applySettings(GameState& gs, const Settings& s) {
    gs.fullscreen = s.fullscreen;
    gs.showFps = s.showFps;
    gs.debugMode = s.debugMode;
    gs.musicVolume = s.musicVolume;
    gs.soundVolume = s.soundVolume;
}

// Returns whether F12 asked for a screenshot.
bool pumpEvents(GameState& gs) {
    bool screenshot = false;
    std::vector<sf::Event> events;
    sf::Event event;
    while (gs.window->pollEvent(event)) events.push_back(event);
    for (const sf::Event& e : events) {
        sf::Vector2i pixel = sf::Mouse::getPosition(*gs.window);
        if (e.type == sf::Event::MouseButtonPressed) pixel = {e.mouseButton.x, e.mouseButton.y};
        sf::View menuView(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
        menuView.setViewport(gs.view.getViewport());
        sf::Vector2f menuPoint = gs.window->mapPixelToCoords(pixel, menuView);
        sf::Vector2f coursePoint = gs.window->mapPixelToCoords(pixel, gs.view);
        handleEvent(gs, e, menuPoint, coursePoint);
        if (e.type == sf::Event::KeyPressed && e.key.code == sf::Keyboard::F12) screenshot = true;
    }
    return screenshot;
}

void readHeldKeys(GameState& gs) {
    bool focus = gs.window && gs.window->hasFocus();
    for (int k = 0; k < sf::Keyboard::KeyCount; ++k)
        gs.input.held[size_t(k)] = focus && sf::Keyboard::isKeyPressed(sf::Keyboard::Key(k));
    gs.input.leftButton = focus && sf::Mouse::isButtonPressed(sf::Mouse::Left);
    gs.input.rightButton = focus && sf::Mouse::isButtonPressed(sf::Mouse::Right);
    sf::View menuView(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
    menuView.setViewport(gs.view.getViewport());
    gs.input.pointer = gs.window->mapPixelToCoords(sf::Mouse::getPosition(*gs.window), menuView);
    // Controllers add their held directions and presses on top of the keyboard.
    applyGamepad(gs, focus ? readPads() : PadReading{});
}

}  // namespace

int runGame(int argc, char** argv) {
    enterProgramFolder();
    GameState gs;
    for (int i = 1; i < argc; ++i) gs.pendingDroppedFiles.push_back(argv[i]);
    if (const char* log = std::getenv("ZELKLAND_STATUS_LOG")) gs.statusLogPath = log;
    gs.testHooks = std::getenv("ZELKLAND_TEST_HOOKS") != nullptr;
    Settings settings = loadSettings();
    installCloseSignals();

    createGameWindow(gs, false);
    std::streambuf* libraryErr = sf::err().rdbuf(nullptr);
    bool fontOk = gs.font.loadFromFile(fontPath());
    sf::err().rdbuf(libraryErr);
    if (!fontOk) {
        std::cerr << "Failed to load font from " << fontPath()
                  << ". Place a .ttf next to the project and update this path.\n";
        gs.window->close();
        return 1;
    }
    gs.fontLoaded = true;
    applySettings(gs, settings);
    buildMenus(gs);
    if (gs.fullscreen) createGameWindow(gs, true);
    gs.animationClock.restart();

    loadWingPictures(gs.wings);
    buildGameData(gs, true);

    gs.frameClock.restart();
    while (gs.window->isOpen()) {
        bool screenshot = pumpEvents(gs);
        if (closeSignalReceived() && gs.window->isOpen()) closeGame(gs);
        readHeldKeys(gs);
        updateFrame(gs, gs.frameClock.restart().asSeconds());
        if (!gs.window->isOpen()) break;
        drawFrame(gs, *gs.window);
        if (screenshot) takeScreenshot(gs, *gs.window);
        gs.window->display();
    }
    return 0;
}
