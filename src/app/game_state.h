#pragma once
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievements.h"
#include "app/controls.h"
#include "app/input.h"
#include "app/installed_mods.h"
#include "app/menus.h"
#include "app/multiplayer_ui.h"
#include "app/screen.h"
#include "app/sound.h"
#include "game/core/screen_size.h"
#include "game/core/world.h"
#include "game/draw/play_scene.h"
#include "maker/course_check.h"
#include "maker/maker_editor.h"
#include "net/lobby.h"
#include "platform/drop_window.h"
#include "app/screens/true_zelk.h"
#include "app/screens/mods_page.h"
#include "app/screens/controls_page.h"
#include "app/window_size.h"

struct StatusMessage {
    std::string title;
    std::string message;
};

struct MessageCardState {
    std::string text;
    bool canContinue = false;
    bool doomsdayPending = false;
};

// The one state object of the program, owned by the loop. Nothing else is
// global. It is the shell's parts (window, font, menus, status, settings,
// sound, achievements) around the play core (`world`), which runs a frame
// of play on its own; the shell carries out what the frame asks for.
struct GameState {
    // Window and drawing (null window when headless). The X11 window under
    // the drawing window is ours (files are dropped on it); declared first,
    // it outlives the drawing window that uses it.
    DropWindow dropWindow;
    std::unique_ptr<sf::RenderWindow> window;
    sf::View view{sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight)};
    sf::Font font;
    bool fontLoaded = false;
    sf::Clock animationClock;
    sf::Clock frameClock;

    Screen screen = Screen::Title;
    bool paused = false;
    Screen previousScreen = Screen::Title;
    sf::Vector2f savedViewCentre{kScreenWidth / 2.f, kScreenHeight / 2.f};
    float dt = 0.f;
    InputState input;

    // Options (from settings.txt).
    bool fullscreen = false;
    bool showFps = false;
    bool debugMode = false;
    int musicVolume = 70;
    int soundVolume = 70;
    // The window's size when not fullscreen (window.txt) and the keys and
    // pad buttons of each action (controls.txt).
    WindowSize windowSize = WindowSize::Normal;
    sf::Vector2u desktop;  // the screen's size in pixels, read when the window is made (0 x 0: unknown)
    Controls controls = defaultControls();
    ControlsPageState controlsPage;  // the Controls page: its rows and the row waiting for a key

    bool noSaveMode = false;
    int currentSlot = -1;
    std::string playerName;

    std::vector<std::string> pendingDroppedFiles;
    std::vector<std::string> pendingModFiles;
    WingPictures wings;

    int fpsFrames = 0;
    float fpsTimer = 0.f;
    std::string fpsText = "FPS: 0";
    float inboxTimer = 0.f;
    float toastTimer = 0.f;
    StatusMessage status;

    MessageCardState card;
    TrueZelkState trueZelk;

    // Play: the round, the player, objects, scripts and progress.
    World world;

    AudioState audio;
    AchievementState achievements;
    InstalledMods installedMods;  // the mods folder's mods; the enabled ones are applied
    ModsPageState modsPage;       // the mods screen's page and Delete confirmation

    // Invite code waiting in the multiplayer screen's code field.
    std::string inviteField;
    MakerEditor maker;  // the course maker: its course, piece, slot and camera
    CourseCheck makerCheck;  // whether the course under test can be finished, worked out on a thread
    Lobby lobby;  // idle, hosting or joined
    MultiplayerScreenState multiplayer;
    MenuState menus;  // menu buttons, text-field focus, gamepad focus

    bool quitRequested = false;

    // Hooks for end-to-end tests, from the environment (see the README):
    // every status message appended to a file, and F9 putting the player
    // just before the goal.
    std::string statusLogPath;
    bool testHooks = false;
};
