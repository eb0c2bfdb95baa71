// zelktool view WORLD ZONE ROUND [--x X] [--png OUT.png] [--character N]
// Opens a window on a built-in course to look at it and play it with the
// keyboard (A/D run, W or Space jump, F flap, B free flight, R restart,
// Esc quit), or renders one frame at a chosen x to a PNG and exits.
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/screen_size.h"
#include "game/draw/draw_round.h"
#include "game/player/movement.h"
#include "game/round/round_loader.h"
#include "game/draw/play_scene.h"
#include "game/draw/wings.h"
#include "game/cast/zones.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/png_output.h"
#include "tools/tool_world.h"

#if __has_include("game/course/course_table.h")
#include "game/course/course_table.h"
// Defined only when the course table header exists; courseFor then reads the built-in table
// instead of building fallbackCourse.
#define ZELK_HAVE_COURSE_TABLE 1
#endif

namespace {

// Parsed command line: x left unset means the round's start position, and an empty png means
// opening a play window instead of writing a picture.
struct ViewArgs {
    int world = 0, zone = 0, round = 1, character = 0;
    std::optional<float> x;
    std::string png;
};

// The three positionals must come first and be in range; the rest are key/value pairs, and an
// unknown key, a bad value or a key with no value fails the whole parse. Example: "1 4 3 --x 900"
// gives world 1, zone 4, round 3, x 900.
bool parseArgs(const std::vector<std::string>& a, ViewArgs& v) {
    if (a.size() < 3) return false;
    if (!parseIntArg(a[0], 0, kWorldCount - 1, v.world) || !parseIntArg(a[1], 0, kZonesPerWorld - 1, v.zone) ||
        !parseIntArg(a[2], 1, kRoundsPerZone, v.round))
        return false;
    // The --character range depends on the world, so it is checked against characterCount of the
    // world already parsed.
    for (size_t i = 3; i < a.size(); i += 2) {
        if (i + 1 >= a.size()) return false;
        const std::string& key = a[i];
        const std::string& val = a[i + 1];
        float x = 0.f;
        if (key == "--x" && parseFloatArg(val, x))
            v.x = x;
        else if (key == "--png" && !val.empty())
            v.png = val;
        else if (key == "--character" && parseIntArg(val, 0, characterCount(v.world) - 1, v.character))
            continue;
        else
            return false;
    }
    return true;
}

// A small course with one of everything, for when the built-in table is
// not there.
Course fallbackCourse(int world, int zone) {
    // The ground line is joined point to point; pairs one unit apart, such as 1200 and 1201, give
    // a near-upright step, and the stretches at y 900 form the two pits.
    Course c;
    c.groundLine = {{0, 520},    {600, 520},  {700, 506}, {900, 506},  {1000, 520}, {1200, 520},
                    {1201, 470}, {1400, 470}, {1500, 430}, {1620, 430}, {1700, 520}, {2000, 520},
                    {2001, 900}, {2250, 900}, {2251, 520}, {2800, 520}, {2950, 470}, {3100, 520},
                    {3400, 520}, {3401, 900}, {3700, 900}, {3701, 520}, {4600, 520}};
    c.platforms = {makePlatform(1750, 400, 100, 20), makePlatform(1900, 320, 100, 20),
                   makePlatform(2050, 250, 110, 20), makePlatform(2200, 180, 120, 20)};
    c.movingClouds = {makeMovingCloud({3550, 470}, {90, 0}, 3.5f, 110)};
    c.springs = {{2600, 520}};
    c.dashPanels = {{800, 506, 1}};
    c.goal = {4480, 472};
    c.hasPortal = true;
    c.portalPosition = {2260, 140};
    c.portalReturn = {2260, 153};
    // Only water-style zones get a water level; the others keep the Course default.
    if (zoneAt(world, zone).style == StyleWater) c.waterLevel = 200.f;
    return c;
}

Course courseFor(const ViewArgs& v) {
#ifdef ZELK_HAVE_COURSE_TABLE
    // Static, so the table is built once per process and each R restart reuses it.
    static const auto courses = buildAllCourses();
    return courseAt(courses, v.world, v.zone, v.round);
#else
    return fallbackCourse(v.world, v.zone);
#endif
}

// The chosen course on its own, without the round's automatic objects.
void setUp(World& world, const ViewArgs& v) {
    world.progress.world = v.world;
    world.progress.character = v.character;
    // Default PhysicsFactors give the base physics, set before the course is loaded.
    applyPhysicsProduct(world, PhysicsFactors{});
    // Only the course is loaded, with no round running; R calls setUp again to start over.
    loadCourseIntoRound(world, courseFor(v), v.world, v.zone, v.round);
    world.view = PlayView::Course;
}

// The scene keeps a pointer to wings, so the wing pictures must outlive every draw that uses it.
PlayScene sceneOf(const World& world, const WingPictures& wings) {
    PlayScene scene{world};
    scene.view = toolCamera(world);
    scene.wings = &wings;
    return scene;
}

int renderPng(World& world, const ViewArgs& v) {
    // With no --x the player stands at the round's start, then one 1/60 s movement step runs
    // before the frame is drawn.
    standPlayerAt(world, v.x.value_or(world.round.startPosition.x));
    updatePlayerMovement(world, 1.f / 60.f);
    WingPictures wings;
    loadWingPictures(wings, shippedFilePath);
    // The lambda holds world and wings by reference, so it may only run while renderPng is still
    // on the stack.
    return writeFramePng("view", v.png, [&](sf::RenderTarget& target) { drawRound(target, sceneOf(world, wings)); });
}

// Without focus no key counts as held, so typing in another window never moves the player.
PlayInput heldInput(bool focused) {
    const sf::Keyboard::Key keys[] = {sf::Keyboard::A,    sf::Keyboard::D,    sf::Keyboard::W,
                                      sf::Keyboard::S,    sf::Keyboard::Space, sf::Keyboard::Left,
                                      sf::Keyboard::Right, sf::Keyboard::Up,  sf::Keyboard::Down};
    std::vector<int> held;
    for (auto k : keys)
        if (focused && sf::Keyboard::isKeyPressed(k)) held.push_back(k);
    return toolInputOfKeys(held);
}

// Stand-in for the round's hurt: only the blinking shows it here.
void blinkOnFall(World& world) { world.round.invulnerableTime = 1.5f; }

// Runs once per key press, unlike the movement keys, which heldInput reads every frame. Escape
// only closes the window; the loop still finishes the current frame.
void handleKey(World& world, const ViewArgs& v, sf::Keyboard::Key key, sf::RenderWindow& w) {
    if (key == sf::Keyboard::Escape) w.close();
    if (key == sf::Keyboard::F) flapWings(world);
    if (key == sf::Keyboard::R) setUp(world, v);
    if (key == sf::Keyboard::B) {
        // B toggles between Course and Placing, which is free flight; leaving it calls
        // leaveDebugFlight.
        bool flying = world.view == PlayView::Placing;
        world.view = flying ? PlayView::Course : PlayView::Placing;
        if (flying) leaveDebugFlight(world);
    }
}

void drawPosition(sf::RenderWindow& window, const sf::Font& font, const World& world) {
    // snprintf cuts the text to 96 bytes, so long coordinates cannot overrun the buffer.
    char line[96];
    sf::Vector2f p = world.player.body.position;
    std::snprintf(line, sizeof line, "x %.0f  y %.0f  %s", p.x, p.y,
                  world.view == PlayView::Placing ? "(flying)" : "");
    sf::Text text(line, font, 14);
    text.setPosition(8.f, 6.f);
    // Drawing with the default view pins the text to the top-left corner, whatever camera
    // drawRound used.
    window.setView(window.getDefaultView());
    window.draw(text);
}

int playWindow(World& world, const ViewArgs& v) {
    sf::RenderWindow window(sf::VideoMode(kScreenWidthPixels, kScreenHeightPixels), "Zelkland - " + zoneAt(v.world, v.zone).name);
    window.setFramerateLimit(60);
    WingPictures wings;
    loadWingPictures(wings, shippedFilePath);
    sf::Font font;
    // If the font does not load, the viewer still runs, just without the position line.
    bool haveFont = font.loadFromFile(fontPath());
    sf::Clock clock;
    bool focused = true;
    while (window.isOpen()) {
        sf::Event e;
        while (window.pollEvent(e)) {
            if (e.type == sf::Event::Closed) window.close();
            if (e.type == sf::Event::LostFocus) focused = false;
            if (e.type == sf::Event::GainedFocus) focused = true;
            if (e.type == sf::Event::KeyPressed) handleKey(world, v, e.key.code, window);
        }
        // The step is capped at 0.1 s, so after a 0.5 s stall, such as dragging the window, the
        // world moves as if only 0.1 s passed.
        float dt = std::min(clock.restart().asSeconds(), 0.1f);
        world.input = heldInput(focused);
        movePlayerFrame(world, dt);
        updateDebugFlight(world, dt);
        // A fall-out triggers only the blink in place of the round's hurt; the countdown on the
        // next line ends it after 1.5 s.
        checkFallOut(world, &blinkOnFall);
        if (world.round.invulnerableTime > 0.f) world.round.invulnerableTime -= dt;
        // Events are cleared each frame, so one frame's events never reach the next.
        world.events.clear();
        window.clear(sf::Color(20, 20, 30));
        drawRound(window, sceneOf(world, wings));
        if (haveFont) drawPosition(window, font, world);
        window.display();
    }
    return 0;
}

int runView(const std::vector<std::string>& args) {
    ViewArgs v;
    if (!parseArgs(args, v)) {
        std::cerr << "usage: zelktool view WORLD ZONE ROUND [--x X] [--png OUT.png] [--character N]\n"
                     "  WORLD 0-1, ZONE 0-4, ROUND 1-3\n";
        return 2;
    }
    // The picture goes where the caller asked, not beside the program.
    if (!v.png.empty()) v.png = std::filesystem::absolute(v.png).string();
    if (!displayAvailable("view")) return 1;
    // Runs after the png path was made absolute, since changing folders would shift a relative
    // path.
    enterProgramFolder();
    auto world = std::make_unique<World>();
    setUp(*world, v);
    if (!v.png.empty()) return renderPng(*world, v);
    return playWindow(*world, v);
}

// A namespace-scope ToolRegistrar pairs the name "view" and its help line with runView.
ToolRegistrar reg{{"view", "view WORLD ZONE ROUND [--x X] [--png OUT.png] [--character N]   look at or play a course",
                   &runView}};

}  // namespace
