#pragma once
#include <gtest/gtest.h>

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
        applyPhysicsProduct(gs, PhysicsFactors{});
        gs.screen = Screen::Playing;
        gs.dt = 1.f / 60.f;
        load(flatCourse(), 0, 1, 1);
    }

    static Course flatCourse(float length = 3000.f, float height = 520.f) {
        Course c;
        c.groundLine = {{0.f, height}, {length, height}};
        return c;
    }

    void load(const Course& c, int world, int zone, int round) {
        loadCourseIntoRound(gs, c, world, zone, round);
        gs.round.hearts = 3;
        gs.round.invulnerableTime = 0.f;
        resetRoundObjects(gs);
        gs.objects.badniks.clear();
    }

    // Puts the player's centre at p with the given fall speed.
    void put(sf::Vector2f p, float velocityY = 0.f) {
        placePlayer(gs.player, p);
        gs.player.velocityY = velocityY;
    }

    sf::Vector2f at() const { return gs.player.body.getPosition(); }
    int hearts() const { return gs.round.hearts; }
};
