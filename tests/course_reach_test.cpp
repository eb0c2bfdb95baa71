/*
 * Runs the play-through check on every built-in course, with one parameterised case per world,
 * zone and round, named like w0z1r2. The finished table is built once and shared by all cases
 * through a function-local static.
 */
#include <gtest/gtest.h>

#include "game/course/course_reach.h"
#include "game/course/course_table.h"
#include "game/cast/zones.h"

namespace {

const std::vector<Course>& table() {
    static const std::vector<Course> courses = buildAllCourses();
    return courses;
}

struct RoundId {
    int world, zone, round;
};

std::vector<RoundId> allRounds() {
    std::vector<RoundId> ids;
    for (int w = 0; w < kWorldCount; ++w)
        for (int z = 0; z < kZonesPerWorld; ++z)
            for (int r = 1; r <= kRoundsPerZone; ++r) ids.push_back({w, z, r});
    return ids;
}

class EveryCourse : public testing::TestWithParam<RoundId> {};

std::string roundName(const testing::TestParamInfo<RoundId>& info) {
    return "w" + std::to_string(info.param.world) + "z" + std::to_string(info.param.zone) + "r" +
           std::to_string(info.param.round);
}

// The goal of round 1 must be reached, and its portal by its staircase; in
// the fight rounds the arena and the goal at its far end.
TEST_P(EveryCourse, CanBePlayedThrough) {
    const RoundId id = GetParam();
    const Course& c = courseAt(table(), id.world, id.zone, id.round);
    const float length = courseLength(c);
    // Round 1 aims at the course's own goal. Other rounds aim 120 px before the end at height 472,
    // and must also get within 700 px of the end.
    const sf::Vector2f goal = id.round == 1 ? c.goal : sf::Vector2f{length - 120.f, 472.f};
    const ReachResult r = checkReach(c, goal);
    EXPECT_TRUE(r.startOnGround) << r.describe();
    EXPECT_TRUE(r.reachedTarget) << r.describe();
    if (id.round == 1) {
        EXPECT_TRUE(c.hasPortal);
        EXPECT_TRUE(r.reachedPortal) << r.describe();
    } else {
        EXPECT_GT(r.farthestX, length - 700.f) << r.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, EveryCourse, testing::ValuesIn(allRounds()), roundName);

}  // namespace
