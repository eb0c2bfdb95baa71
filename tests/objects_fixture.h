#pragma once
#include <gtest/gtest.h>

#include "app/play_events.h"
#include "app/game_state.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/round/round_loader.h"
#include "test_support.h"

// A round on a flat course (ground at y 520, 3000 px long) on the play
// screen, with its own player files. Zone 1 by default: no spike pit.
class ObjectsTest : public ::testing::Test {
protected:
    TempAppData appData;
    GameState gs;

    void SetUp() override {
        applyPhysicsProduct(gs.world, PhysicsFactors{});
        gs.screen = Screen::Playing;
        prepareWorldFrame(gs);
        gs.dt = gs.world.dt = 1.f / 60.f;
        load(flatCourse(), 0, 1, 1);
    }

    static Course flatCourse(float length = 3000.f, float height = 520.f) {
        Course c;
        c.groundLine = {{0.f, height}, {length, height}};
        return c;
    }

    void load(const Course& c, int world, int zone, int round) {
        loadCourseIntoRound(gs.world, c, world, zone, round);
        gs.world.round.hearts = 3;
        gs.world.round.invulnerableTime = 0.f;
        resetRoundObjects(gs.world);
        gs.world.objects.badniks.clear();
    }

    // Puts the player's centre at p with the given fall speed.
    void put(sf::Vector2f p, float velocityY = 0.f) {
        placePlayer(gs.world.player, p);
        gs.world.player.velocityY = velocityY;
    }

    sf::Vector2f at() const { return gs.world.player.body.position; }
    int hearts() const { return gs.world.round.hearts; }
};
