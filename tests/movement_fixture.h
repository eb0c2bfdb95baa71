#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/play_events.h"
#include "app/game_state.h"
#include "app/input.h"
#include "game/player/movement.h"
#include "game/round/round_loader.h"

// A round on a hand-made course, the play screen shown, stepped with
// chosen keys and dt.
class MovementTest : public ::testing::Test {
protected:
    GameState gs;

    void SetUp() override {
        applyPhysicsProduct(gs.world, PhysicsFactors{});
        gs.screen = Screen::Playing;
        prepareWorldFrame(gs);
        load(flatCourse(3000.f));
    }

    static Course flatCourse(float length, float height = 520.f) {
        Course c;
        c.groundLine = {{0.f, height}, {length, height}};
        return c;
    }

    void load(const Course& c, int round = 1) { loadCourseIntoRound(gs.world, c, 0, 0, round); }

    void hold(std::initializer_list<sf::Keyboard::Key> keys) {
        releaseAllKeys(gs);
        for (auto k : keys) setKeyHeld(gs, k, true);
        prepareWorldFrame(gs);  // the held keys as the core's actions
    }

    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) {
            prepareWorldFrame(gs);  // the held keys as actions, the screen and the pause
            movePlayerFrame(gs.world, dt);
        }
    }

    // Puts the player standing on ground whose top is at `top`.
    void standAt(float x, float top) {
        placePlayer(gs.world.player, {x, top - gs.world.player.body.radius});
        gs.world.player.velocityY = 0.f;
        gs.world.player.onGround = true;
    }

    sf::Vector2f at() const { return gs.world.player.body.position; }
    float feet() const { return at().y + gs.world.player.body.radius; }
};
