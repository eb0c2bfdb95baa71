#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "play_step.h"
#include "game/boss/boss.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/boss/boss.h"
#include "script/parser.h"
#include "test_support.h"

// A boss round on a flat course 6000 px long (the arena is 5200 ... 6000,
// its floor at 520), the play screen shown, at 60 frames a second.
class BossTest : public ::testing::Test {
protected:
    TempAppData appData;
    std::unique_ptr<GameState> owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    static constexpr float kArenaLeft = 5200.f;
    static constexpr float kArenaRight = 6000.f;
    static constexpr float kStand = 495.f;  // the player's centre standing on the floor

    void SetUp() override {
        applyPhysicsProduct(gs.world, PhysicsFactors{});
        gs.screen = Screen::Playing;
        prepareWorldFrame(gs);
        gs.dt = gs.world.dt = 1.f / 60.f;
        Course c;
        c.groundLine = {{0.f, 520.f}, {6000.f, 520.f}};
        c.goal = {5880.f, 472.f};
        c.autoObjects = false;
        gs.world.courses.assign(kCourseCount, c);
    }

    BossState& boss() { return gs.world.round.boss; }

    void start(int world, int zone, int round) {
        gs.world.progress.world = world;
        startRound(gs.world, zone, round);
        placePlayer(gs.world.player, gs.world.round.startPosition);
    }

    // Walks the player into the arena: the arena locks and the boss arrives.
    void enterArena(float x = kArenaLeft + 150.f) {
        put(x, kStand);
        stepPlay(gs);
    }

    void put(float x, float y, float vy = 0.f) {
        placePlayer(gs.world.player, {x, y});
        gs.world.player.velocityY = vy;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stepPlay(gs);
    }

    // A mod script that says "bosshit" whenever the event is raised.
    void listenForBossHits() {
        auto s = zelk::compileScript("on bosshit:\n  say \"bosshit\"\n");
        ASSERT_TRUE(s && s->error.empty());
        gs.world.script.scripts.push_back(s);
        gs.world.script.recordSays = true;
    }
    int bossHitsHeard() const {
        int n = 0;
        for (const auto& s : gs.world.script.sayLog) n += s == "bosshit";
        return n;
    }

    sf::Vector2f at() const { return gs.world.player.body.position; }
};
