#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "play_step.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "script/parser.h"
#include "test_support.h"

// A round of play on a small hand-made course used for every round of the
// table, the play screen shown, at 60 frames a second. Player files go to a
// folder of the test's own.
class RoundTest : public ::testing::Test {
protected:
    TempAppData appData;
    std::unique_ptr<GameState> owner = std::make_unique<GameState>();
    GameState& gs = *owner;

    void SetUp() override {
        applyPhysicsProduct(gs.world, PhysicsFactors{});
        gs.screen = Screen::Playing;
        prepareWorldFrame(gs);
        gs.dt = gs.world.dt = 1.f / 60.f;
        useCourse(plainCourse());
        start(0, 1);
    }

    // Flat ground at 520, 6000 long, no automatic objects, the goal far on.
    static Course plainCourse() {
        Course c;
        c.groundLine = {{0.f, 520.f}, {6000.f, 520.f}};
        c.goal = {5880.f, 472.f};
        c.autoObjects = false;
        return c;
    }

    void useCourse(const Course& c) { gs.world.courses.assign(kCourseCount, c); }

    void start(int zone, int round) {
        startRound(gs.world, zone, round);
        placePlayer(gs.world.player, gs.world.round.startPosition);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stepPlay(gs);
    }

    void put(float x, float y) {
        placePlayer(gs.world.player, {x, y});
        gs.world.player.velocityY = 0.f;
    }

    // A mod script that says the name of every round event it hears.
    void listenToEvents() {
        auto s = zelk::compileScript(
            "on start:\n  say \"start\"\non gem:\n  say \"gem\"\non hurt:\n  say \"hurt\"\n"
            "on finish:\n  say \"finish\"\n");
        ASSERT_TRUE(s && s->error.empty());
        gs.world.script.scripts.push_back(s);
        gs.world.script.recordSays = true;
    }
    int heard(const std::string& event) const {
        int n = 0;
        for (const auto& s : gs.world.script.sayLog) n += s == event;
        return n;
    }

    sf::Vector2f at() const { return gs.world.player.body.position; }
};
