#pragma once
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "game/core/play_frame.h"
#include "game/core/world.h"
#include "game/course/course_table.h"
#include "game/objects/objects.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"

// The play core on its own: no window, no sound, no files, no app. A flat
// course stands in for every round; the player is on the play screen at 60
// frames a second.
class WorldTest : public ::testing::Test {
protected:
    World world;

    void SetUp() override {
        Course c;
        c.groundLine = {{0.f, 520.f}, {6000.f, 520.f}};
        c.goal = {5880.f, 472.f};
        c.autoObjects = false;
        world.courses.assign(kCourseCount, c);
        applyPhysicsProduct(world, PhysicsFactors{});
        world.view = PlayView::Course;
        start(0, 1);
    }

    void start(int zone, int round) {
        startRound(world, zone, round);
        placePlayer(world.player, world.round.startPosition);
    }

    // Frames as the shell runs them; the events are taken after each.
    PlayEvents frames(int n, PlayInput input = {}) {
        PlayEvents all;
        for (int i = 0; i < n; ++i) {
            tickWorld(world, 1.f / 60.f, input);
            for (auto& e : world.events) all.push_back(e);
            world.events.clear();
        }
        return all;
    }

    void put(float x, float y, float velocityY = 0.f) {
        placePlayer(world.player, {x, y});
        world.player.velocityY = velocityY;
    }
};

// The events of one kind, in order.
template <typename T>
std::vector<T> eventsOf(const PlayEvents& events) {
    std::vector<T> found;
    for (const PlayEvent& e : events)
        if (const T* t = std::get_if<T>(&e)) found.push_back(*t);
    return found;
}

// The names of the sounds asked for, in order.
inline std::vector<std::string> soundsOf(const PlayEvents& events) {
    std::vector<std::string> names;
    for (const PlaySound& s : eventsOf<PlaySound>(events)) names.push_back(s.name);
    return names;
}
