/*
 * Prepares a headless World for the tool commands and turns it into pictures. setUpToolWorld must
 * run before startRound, because it fills the course table and the 1/60 s step. standPlayerAt then
 * drops the player onto the ground line, and toolInputOfKeys turns key codes into the game's
 * input. writeStagePng draws the temple, Doomsday or special stage through a fixed 800 x 600 view.
 * writeWorldPng draws the course from the game camera, with wing pictures and optional debug
 * placing.
 */
#include "tools/tool_world.h"

#include <SFML/Graphics/Font.hpp>

#include "app/input.h"
#include "game/core/screen_size.h"
#include "game/course/course_table.h"
#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"
#include "game/draw/stage_draw.h"
#include "game/draw/wings.h"
#include "game/player/movement.h"
#include "platform/platform.h"
#include "tools/png_output.h"

void setUpToolWorld(World& world, int worldIndex, int character) {
    world.courses = buildAllCourses();
    world.progress.world = worldIndex;
    world.progress.character = character;
    applyPhysicsProduct(world, PhysicsFactors{});
    world.view = PlayView::Course;
    // The step of one frame at 60 frames a second, which the tool loops add to clocks.
    world.dt = 1.f / 60.f;
}

void standPlayerAt(World& world, float x) {
    float ground = groundHeightAt(world.round.course.groundLine, x);
    // Ground at 450 with radius 14 puts the centre at y 436; where the ground line gives 600 or
    // more, the player is put at y 300 instead.
    placePlayer(world.player, {x, ground < 600.f ? ground - world.player.body.radius : 300.f});
    // Keeps the safe position in step with the new spot rather than the one before the move.
    world.player.lastSafePosition = world.player.body.position;
}

PlayInput toolInputOfKeys(const std::vector<int>& keys) {
    InputState held;
    for (int k : keys)
        if (k >= 0 && k < sf::Keyboard::KeyCount) held.held[size_t(k)] = true;
    return playInputFrom(held);
}

sf::View toolCamera(const World& world) {
    sf::View view(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
    view.setCenter(cameraCentre(world));
    return view;
}

int writeStagePng(const std::string& command, const World& world, const std::string& path) {
    if (!displayAvailable(command)) return 1;
    sf::Font font;
    bool haveFont = font.loadFromFile(fontPath());
    PlayScene scene{world};
    scene.font = haveFont ? &font : nullptr;
    scene.view = sf::View(sf::FloatRect(0.f, 0.f, 800.f, 600.f));
    return writeFramePng(command, path, [&](sf::RenderTarget& target) {
        if (world.view == PlayView::Temple) drawTemple(scene, target);
        else if (world.view == PlayView::Doomsday) drawDoomsdayZone(scene, target);
        else drawSpecialStage(scene, target);
    });
}

int writeWorldPng(const std::string& command, const World& world, const std::string& path, bool placing) {
    if (!displayAvailable(command)) return 1;
    // Wing pictures are looked up beside the program, so the working folder changes before
    // loadWingPictures; output paths were made absolute earlier for this reason.
    enterProgramFolder();  // the wing pictures lie beside the program
    sf::Font font;
    bool haveFont = font.loadFromFile(fontPath());
    WingPictures wings;
    loadWingPictures(wings, shippedFilePath);
    PlayScene scene{world};
    // Without a loadable font the scene gets no font pointer.
    scene.font = haveFont ? &font : nullptr;
    scene.view = toolCamera(world);
    scene.wings = &wings;
    scene.placing = placing;
    return writeFramePng(command, path, [&](sf::RenderTarget& target) { drawPlayScreen(scene, target); });
}
