#include "app/app.h"

#include <SFML/System/Err.hpp>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "app/game_state.h"
#include "app/gamepad.h"
#include "app/loop.h"
#include "app/measure_hooks.h"
#include "app/menus.h"
#include "app/saved_files.h"
#include "app/screenshot.h"
#include "app/sound.h"
#include "app/startup.h"
#include "app/version.h"
#include "app/window.h"
#include "game/draw/wings.h"
#include "platform/display.h"
#include "platform/drop_window.h"
#include "platform/instance.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/signals.h"

namespace {

void applySettings(GameState& gs, const Settings& s) {
    gs.fullscreen = s.fullscreen;
    gs.showFps = s.showFps;
    gs.debugMode = s.debugMode;
    gs.musicVolume = s.musicVolume;
    gs.soundVolume = s.soundVolume;
}

// The pointer's place in the window and its buttons.
PointerReading pointerNow(const GameState& gs) {
    PointerReading pointer;
    if (readPointer(gs.dropWindow, pointer)) return pointer;
    sf::Vector2i pixel = sf::Mouse::getPosition(*gs.window);  // no window of our own
    pointer.x = pixel.x;
    pointer.y = pixel.y;
    pointer.left = sf::Mouse::isButtonPressed(sf::Mouse::Left);
    pointer.right = sf::Mouse::isButtonPressed(sf::Mouse::Right);
    return pointer;
}

// Returns whether F12 asked for a screenshot.
bool pumpEvents(GameState& gs) {
    bool screenshot = false;
    std::vector<sf::Event> events;
    sf::Event event;
    while (gs.window->pollEvent(event)) events.push_back(event);
    // Files dropped on the window and the window manager's close button
    // come to the window's own connection.
    DropWindowNews news = pumpDropWindow(gs.dropWindow);
    gs.pendingDroppedFiles.insert(gs.pendingDroppedFiles.end(), news.droppedFiles.begin(),
                                  news.droppedFiles.end());
    if (news.closeRequested) events.push_back(sf::Event{sf::Event::Closed, {}});
    // The pointer is asked for once for all the events (each event asking
    // cost a round trip to the X server).
    const PointerReading pointer = events.empty() ? PointerReading{} : pointerNow(gs);
    for (const sf::Event& e : events) {
        sf::Vector2i pixel(pointer.x, pointer.y);
        if (e.type == sf::Event::MouseButtonPressed) pixel = {e.mouseButton.x, e.mouseButton.y};
        PointerPoints at = pointerPoints(gs.view, gs.window->getSize(), pixel);
        handleEvent(gs, e, at.menu, at.course);
        if (e.type == sf::Event::KeyPressed && isActionKey(gs.controls, Action::Screenshot, e.key.code))
            screenshot = true;
    }
    return screenshot;
}

void readHeldKeys(GameState& gs) {
    bool focus = gs.window && gs.window->hasFocus();
    const PointerReading pointer = pointerNow(gs);
    if (!focus) {
        gs.input.held.fill(false);
    } else if (!readHeldKeyboard(gs.dropWindow, gs.input.held)) {  // no window of our own: key by key
        for (int k = 0; k < sf::Keyboard::KeyCount; ++k)
            gs.input.held[size_t(k)] = sf::Keyboard::isKeyPressed(sf::Keyboard::Key(k));
    }
    gs.input.leftButton = focus && pointer.left;
    gs.input.rightButton = focus && pointer.right;
    gs.input.pointer = pointerPoints(gs.view, gs.window->getSize(), {pointer.x, pointer.y}).menu;
    // Controllers add their held directions and presses on top of the keyboard.
    applyGamepad(gs, focus ? readPads() : PadReading{});
}

}  // namespace

int runGame(int argc, char** argv) {
    // "zelkland --version" alone asks for the version: no display, no lock,
    // no player files. Any other argument is a file to install.
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "zelkland " << gameVersion() << "\n";
        return 0;
    }
    StartupClock startup;
    installCloseSignals();  // before any file is read: SIGTERM works from the first instant
    std::vector<std::string> files = absoluteArguments(argc, argv);  // before leaving the current folder
    enterProgramFolder();
    InstanceLock instance;  // held for the life of the game
    if (handOverToRunningGame(instance, appDataDir(), files)) return 0;  // the running game installs them
    if (instance.heldOnFolder())
        std::cerr << "Zelkland: " << appDataDir() << "zelkland.lock is not a plain file (a folder or a link); "
                  << "the game locks its folder instead, so still only one game uses these files.\n";
    GameState gs;
    gs.pendingDroppedFiles = files;
    if (const char* log = std::getenv("ZELKLAND_STATUS_LOG")) gs.statusLogPath = log;
    gs.testHooks = std::getenv("ZELKLAND_TEST_HOOKS") != nullptr;
    const char* firstFrameLog = std::getenv("ZELKLAND_FIRST_FRAME_LOG");
    const char* songTourLog = std::getenv("ZELKLAND_PLAY_EVERY_SONG");
    SongTour songTour(songTourLog ? songTourLog : "");
    removeLeftoverTempFiles(appDataDir());  // of saves a killed run left half-done
    DisplayHold displayHold;  // held until the game ends
    if (std::string display; !holdDisplay(displayHold, display)) {
        std::cerr << "Zelkland needs a display: could not open the X display " << display << "\n";
        return 1;
    }
    Settings settings = loadSettings();
    gs.windowSize = loadWindowSize();
    gs.controls = loadControls();
    gs.world.keyNames = keyNamesOf(gs.controls);
    startup.step("settings");

    createGameWindow(gs, false);
    startup.step("window and GL context");
    returnLargeBlocksToTheSystem();  // only now: the driver's start-up is quicker without it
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
    startup.step("font");
    applySettings(gs, settings);
    buildMenus(gs);
    startup.step("menus");
    if (gs.fullscreen) createGameWindow(gs, true);
    startup.step("fullscreen window");
    gs.animationClock.restart();

    // Nothing is heard before the first frame: the sound device opens right
    // after it, in time for the music that frame starts.
    buildGameData(gs, false, &startup);
    awaitAudioDevice(gs);

    gs.frameClock.restart();
    bool firstFrame = true;
    while (gs.window->isOpen()) {
        bool screenshot = pumpEvents(gs);
        if (closeSignalReceived() && gs.window->isOpen()) closeGame(gs);
        readHeldKeys(gs);
        updateFrame(gs, gs.frameClock.restart().asSeconds());
        songTour.afterUpdate(gs);
        if (!gs.window->isOpen()) break;
        if (firstFrameLog) startup.step("first update");
        drawFrame(gs, *gs.window);
        if (screenshot || std::exchange(gs.input.screenshotWanted, false)) takeScreenshot(gs, *gs.window);
        if (firstFrameLog) startup.step("first drawing");
        gs.window->display();
        if (firstFrameLog) {
            startup.step("first display");
            writeWholeFile(firstFrameLog, startup.report());
            firstFrameLog = nullptr;
        }
        if (std::exchange(firstFrame, false)) {
            // What the title does not show waits until it is on screen.
            openAudioDevice(gs);
            loadWingPictures(gs.wings, shippedFilePath);  // worn in rounds only
        }
    }
    return 0;
}
