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
#include "app/input.h"
#include "app/menus.h"
#include "app/screen.h"
#include "app/sound.h"
#include "game/course/course.h"
#include "game/objects/objects.h"
#include "game/player/player.h"
#include "game/round/round.h"
#include "app/screens/true_zelk.h"
#include "game/scripting/script_state.h"

// Progress of the game being played: what a save slot stores besides the
// round and position.
struct Progress {
    int world = 0;      // chosen world
    int character = 0;  // chosen character within the world
    int stonesMask = 0;
    int templeOpened = 0;
    int divineMask = 0;
    int highestAct = -1;
};

struct StatusMessage {
    std::string title;
    std::string message;
};

struct MessageCardState {
    std::string text;
    bool canContinue = false;
    bool doomsdayPending = false;
};

struct WingPictures {
    std::array<std::unique_ptr<sf::Texture>, 4> frames;
};

// The one state object of the program, owned by the loop. Nothing else is
// global. It works without a window: update functions only need dt and the
// held keys in `input`.
struct GameState {
    // Window and drawing (null window when headless).
    std::unique_ptr<sf::RenderWindow> window;
    sf::View view{sf::FloatRect(0.f, 0.f, 800.f, 600.f)};
    sf::Font font;
    bool fontLoaded = false;
    sf::Clock animationClock;
    sf::Clock frameClock;

    Screen screen = Screen::Title;
    bool paused = false;
    Screen previousScreen = Screen::Title;
    sf::Vector2f savedViewCentre{400.f, 300.f};
    float dt = 0.f;
    InputState input;

    // Options (from settings.txt).
    bool fullscreen = false;
    bool showFps = false;
    bool debugMode = false;
    int musicVolume = 70;
    int soundVolume = 70;

    bool noSaveMode = false;
    int currentSlot = -1;
    bool makerTestActive = false;
    Progress progress;
    std::string playerName;

    std::vector<std::string> pendingDroppedFiles;
    std::vector<std::string> pendingModFiles;
    bool wingsEnabled = true;
    WingPictures wings;

    int fpsFrames = 0;
    float fpsTimer = 0.f;
    std::string fpsText = "FPS: 0";
    float inboxTimer = 0.f;
    float toastTimer = 0.f;
    StatusMessage status;

    MessageCardState card;
    TrueZelkState trueZelk;

    // Play.
    std::vector<Course> courses;  // the 30 built-in courses
    RoundState round;
    PlayerState player;
    PhysicsSettings physics;
    ObjectsState objects;

    AudioState audio;
    AchievementState achievements;
    ScriptRunState script;  // mod scripts: enabled list, queued damage, colour

    // Invite code waiting in the multiplayer screen's code field.
    std::string inviteField;
    MenuState menus;  // menu buttons, text-field focus, gamepad focus

    bool quitRequested = false;
};
