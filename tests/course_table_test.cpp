/*
 * Checks the hand-placed course data and the finished table built from it: the sizes of each
 * round, the exact layouts of some acts, where objects stand, how the two worlds relate, level
 * course ends, and the index lookup with its clamping. handPlacedCourse gives the raw data before
 * extension, while table() and courseAt give the finished courses. The length bounds of 8000 to
 * 10500 therefore apply only to the finished courses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/course/course_table.h"
#include "game/cast/zones.h"

namespace {

using Points = std::vector<sf::Vector2f>;

// Built on first use and reused by every test that needs finished courses.
const std::vector<Course>& table() {
    static const std::vector<Course> courses = buildAllCourses();
    return courses;
}

// Calls f for each world, then each zone, then rounds 1 to kRoundsPerZone, in that nesting order.
template <class F>
void forEveryRound(F f) {
    for (int w = 0; w < kWorldCount; ++w)
        for (int z = 0; z < kZonesPerWorld; ++z)
            for (int r = 1; r <= kRoundsPerZone; ++r) f(w, z, r);
}

std::string name(int w, int z, int r) {
    return "world " + std::to_string(w) + " zone " + std::to_string(z) + " round " + std::to_string(r);
}

// One expected row per course: the number of ground points, the last ground x, then the size of
// each object list in the order the test compares them.
struct Sizes {
    int world, zone, round;
    std::size_t ground;
    // Compared with courseLength of the hand-placed course by exact equality.
    float lastX;
    std::size_t platforms, clouds, dashes, springs, hazards, lifts, spikes, vents, jets;
};

// The hand-placed sizes of every course.
const Sizes kSizes[] = {
    {0, 0, 1, 36, 4600, 5, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 2, 28, 4800, 4, 3, 0, 1, 0, 0, 2, 0, 0},
    {0, 0, 3, 31, 5000, 4, 3, 0, 1, 0, 0, 2, 0, 0}, {0, 1, 1, 20, 4800, 7, 3, 2, 1, 3, 1, 0, 0, 0},
    {0, 1, 2, 20, 5000, 3, 2, 2, 0, 3, 1, 0, 0, 0}, {0, 1, 3, 22, 5000, 8, 4, 2, 1, 4, 1, 0, 0, 0},
    {0, 2, 1, 22, 4800, 5, 1, 1, 1, 4, 0, 2, 4, 0}, {0, 2, 2, 18, 4800, 3, 1, 1, 1, 4, 0, 1, 5, 0},
    {0, 2, 3, 22, 5000, 3, 2, 1, 1, 4, 0, 2, 7, 0}, {0, 3, 1, 24, 4800, 9, 1, 0, 0, 3, 2, 1, 0, 3},
    {0, 3, 2, 18, 4800, 7, 1, 0, 0, 3, 2, 1, 0, 3}, {0, 3, 3, 22, 5000, 8, 2, 0, 0, 3, 2, 2, 0, 4},
    {0, 4, 1, 29, 5000, 4, 4, 0, 1, 2, 0, 2, 0, 0}, {0, 4, 2, 26, 5000, 3, 4, 0, 1, 2, 0, 1, 0, 0},
    {0, 4, 3, 27, 5200, 2, 4, 1, 1, 2, 0, 2, 0, 0}, {1, 0, 1, 32, 4600, 5, 0, 0, 0, 0, 0, 1, 0, 0},
    {1, 0, 2, 25, 4800, 4, 3, 0, 1, 0, 0, 2, 0, 0}, {1, 0, 3, 30, 5000, 4, 3, 0, 1, 0, 0, 2, 0, 0},
    {1, 1, 1, 26, 4800, 7, 3, 1, 1, 3, 1, 0, 0, 0}, {1, 1, 2, 20, 5000, 3, 2, 2, 0, 3, 1, 0, 0, 0},
    {1, 1, 3, 22, 5000, 8, 4, 2, 1, 4, 1, 0, 0, 0}, {1, 2, 1, 22, 4800, 5, 1, 1, 1, 4, 0, 2, 4, 0},
    {1, 2, 2, 18, 4800, 3, 1, 1, 1, 4, 0, 1, 5, 0}, {1, 2, 3, 22, 5000, 3, 2, 1, 1, 4, 0, 2, 7, 0},
    {1, 3, 1, 24, 4800, 9, 1, 0, 0, 3, 2, 1, 0, 3}, {1, 3, 2, 18, 4800, 7, 1, 0, 0, 3, 2, 1, 0, 3},
    {1, 3, 3, 22, 5000, 8, 2, 0, 0, 3, 2, 2, 0, 4}, {1, 4, 1, 28, 5000, 4, 4, 0, 1, 2, 0, 2, 0, 0},
    {1, 4, 2, 25, 5000, 3, 4, 0, 1, 2, 0, 1, 0, 0}, {1, 4, 3, 27, 5200, 2, 4, 1, 1, 2, 0, 2, 0, 0},
};

// Beyond the sizes, every hand-placed course must have no badniks or gems and must have
// autoObjects set.
TEST(CourseTable, HandPlacedDataHasTheSizesOfEveryCourse) {
    for (const Sizes& s : kSizes) {
        const Course c = handPlacedCourse(s.world, s.zone, s.round);
        SCOPED_TRACE(name(s.world, s.zone, s.round));
        EXPECT_EQ(c.groundLine.size(), s.ground);
        EXPECT_EQ(courseLength(c), s.lastX);
        EXPECT_EQ(c.platforms.size(), s.platforms);
        EXPECT_EQ(c.movingClouds.size(), s.clouds);
        EXPECT_EQ(c.dashPanels.size(), s.dashes);
        EXPECT_EQ(c.springs.size(), s.springs);
        EXPECT_EQ(c.hazards.size(), s.hazards);
        EXPECT_EQ(c.lifts.size(), s.lifts);
        EXPECT_EQ(c.spikes.size(), s.spikes);
        EXPECT_EQ(c.airVents.size(), s.vents);
        EXPECT_EQ(c.jets.size(), s.jets);
        EXPECT_TRUE(c.badniks.empty());
        EXPECT_TRUE(c.gems.empty());
        EXPECT_TRUE(c.autoObjects);
    }
}

TEST(CourseTable, ParadiseValleyActIsTheGentleValley) {
    const Course c = handPlacedCourse(0, 0, 1);
    const Points ground{{0, 520},    {300, 520},  {420, 508},  {520, 520},  {650, 505},  {800, 512},
                        {950, 495},  {1100, 500}, {1250, 480}, {1400, 455}, {1520, 430}, {1620, 430},
                        {1720, 470}, {1820, 515}, {2010, 515}, {2060, 360}, {2130, 360}, {2180, 515},
                        {2300, 505}, {2400, 512}, {2500, 500}, {2600, 510}, {2660, 512}, {2720, 545},
                        {2800, 545}, {2860, 512}, {2950, 495}, {3100, 470}, {3250, 460}, {3400, 490},
                        {3550, 560}, {3700, 555}, {3850, 535}, {4000, 525}, {4300, 520}, {4600, 520}};
    // The whole ground line and staircase of world 0, zone 0, round 1 are pinned point by point.
    // The portal sits above the top platform at (1480, 80), and its return point is 13 px further
    // down.
    EXPECT_EQ(c.groundLine, ground);
    const std::vector<sf::FloatRect> platforms{{1890, 435, 100, 20}, {1930, 285, 100, 20}, {1790, 215, 100, 20},
                                               {1650, 145, 100, 20}, {1480, 80, 130, 20}};
    EXPECT_EQ(c.platforms, platforms);
    EXPECT_EQ(c.goal, sf::Vector2f(4480, 472));
    EXPECT_TRUE(c.hasPortal);
    EXPECT_EQ(c.portalPosition, sf::Vector2f(1545, 42));
    EXPECT_EQ(c.portalReturn, sf::Vector2f(1545, 55));
    EXPECT_EQ(c.waterLevel, kNoWater);
}

TEST(CourseTable, ParadiseValleyMiniBossHasItsPitsCloudsAndSpring) {
    const Course c = handPlacedCourse(0, 0, 2);
    const auto& g = c.groundLine;
    EXPECT_EQ(g.front(), sf::Vector2f(0, 520));
    EXPECT_EQ(g.back(), sf::Vector2f(4800, 520));
    for (const Points& pit : {Points{{1000, 520}, {1001, 900}, {1250, 900}, {1251, 520}},
                              Points{{2600, 520}, {2601, 900}, {2900, 900}, {2901, 520}}}) {
        // std::search finds each pit as four consecutive points: the rim, a one-pixel wall down to
        // the floor, the far floor point, and a one-pixel wall back up. Two pits with two floor
        // points each give exactly 4 points at kPitFloor.
        auto at = std::search(g.begin(), g.end(), pit.begin(), pit.end());
        EXPECT_NE(at, g.end()) << pit.front().x;
    }
    int pitPoints = 0;
    for (const auto& p : g) pitPoints += p.y == kPitFloor;
    EXPECT_EQ(pitPoints, 4);

    const std::vector<sf::FloatRect> platforms{
        {500, 390, 100, 20}, {2500, 300, 110, 20}, {2700, 250, 110, 20}, {2900, 300, 110, 20}};
    EXPECT_EQ(c.platforms, platforms);
    ASSERT_EQ(c.movingClouds.size(), 3u);
    const sf::Vector2f bases[] = {{1125, 470}, {2690, 470}, {2810, 470}};
    const sf::Vector2f swings[] = {{70, 0}, {0, 40}, {0, -40}};
    const float periods[] = {3.5f, 2.8f, 2.8f};
    for (std::size_t i = 0; i < 3; ++i) {
        const MovingCloud& m = c.movingClouds[i];
        EXPECT_EQ(m.base, bases[i]);
        EXPECT_EQ(m.amplitude, swings[i]);
        EXPECT_EQ(m.period, periods[i]);
        EXPECT_EQ(m.width, 100.f);
        // Moving clouds start at their base and have no last move.
        EXPECT_EQ(m.position, m.base);
        EXPECT_EQ(m.lastMove, sf::Vector2f(0, 0));
    }
    EXPECT_EQ(c.springs, (Points{{2450, 520}}));
    EXPECT_EQ(c.spikes, (Points{{1750, 450}, {3375, 480}}));
    EXPECT_FALSE(c.hasPortal);
}

struct GoalRow {
    int world, zone;
    sf::Vector2f goal, portal;
};

TEST(CourseTable, FirstRoundsHaveTheirGoalAndAPortalOnTopOfAStaircase) {
    const GoalRow rows[] = {
        {0, 0, {4480, 472}, {1545, 42}}, {0, 1, {4700, 472}, {2360, 122}}, {0, 2, {4700, 472}, {1940, 32}},
        {0, 3, {4700, 472}, {2210, 97}}, {0, 4, {4900, 472}, {2045, 82}},  {1, 0, {4480, 472}, {1755, 57}},
        {1, 1, {4700, 472}, {2640, 122}}, {1, 2, {4700, 472}, {1850, 37}}, {1, 3, {4700, 472}, {2830, 92}},
        {1, 4, {4900, 472}, {2045, 82}},
    };
    for (const GoalRow& row : rows) {
        SCOPED_TRACE(name(row.world, row.zone, 1));
        const Course c = handPlacedCourse(row.world, row.zone, 1);
        // For each first round, the goal and portal are pinned, the return point is 13 below the
        // portal, and the goal lies 100 to 120 px before the end on ground at 520.
        EXPECT_EQ(c.goal, row.goal);
        EXPECT_TRUE(c.hasPortal);
        EXPECT_EQ(c.portalPosition, row.portal);
        EXPECT_EQ(c.portalReturn, row.portal + sf::Vector2f(0, 13));
        EXPECT_GE(c.goal.x, courseLength(c) - 120.f);
        EXPECT_LE(c.goal.x, courseLength(c) - 100.f);
        EXPECT_EQ(groundHeightAt(c.groundLine, c.goal.x), 520.f);
        // The player stands at the return point on the top step of the staircase.
        int tops = 0;
        // A top step is a platform whose top is 25 below the return point and whose span covers
        // the portal x. In world 0, zone 0, the return y of 55 gives a top of 80: the platform
        // from 1480 to 1610, around x = 1545. At least two platforms lie lower than it.
        for (const auto& p : c.platforms)
            tops += p.top == c.portalReturn.y + 25.f && p.left < row.portal.x && row.portal.x < p.left + p.width;
        EXPECT_EQ(tops, 1);
        int below = 0;
        for (const auto& p : c.platforms) below += p.top > c.portalReturn.y + 25.f;
        EXPECT_GE(below, 2);
        for (int r : {2, 3}) EXPECT_FALSE(handPlacedCourse(row.world, row.zone, r).hasPortal);
    }
}

TEST(CourseTable, VirtualFactoryActHasItsLift) {
    const Course c = handPlacedCourse(0, 1, 1);
    ASSERT_EQ(c.lifts.size(), 1u);
    const Lift& l = c.lifts[0];
    EXPECT_EQ(l.leftX, 2301.f);
    EXPECT_EQ(l.rightX, 2800.f);
    EXPECT_EQ(l.firstLevel, 596.f);
    EXPECT_EQ(l.secondLevel, 530.f);
    EXPECT_EQ(l.period, 7.f);
}

TEST(CourseTable, WaterZonesAreFloodedAndOthersDry) {
    // Water-style zones have a level from 150 to 450 and at least one vent; every other zone uses
    // kNoWater.
    EXPECT_EQ(handPlacedCourse(0, 2, 1).waterLevel, 200.f);
    EXPECT_EQ(handPlacedCourse(1, 2, 1).waterLevel, 210.f);
    forEveryRound([](int w, int z, int r) {
        SCOPED_TRACE(name(w, z, r));
        const Course c = handPlacedCourse(w, z, r);
        if (zoneAt(w, z).style == StyleWater) {
            EXPECT_GE(c.waterLevel, 150.f);
            EXPECT_LE(c.waterLevel, 450.f);
            EXPECT_FALSE(c.airVents.empty());
            // The start is under water, so its first vent is within reach.
            EXPECT_GT(c.airVents.front().y - 25.f, c.waterLevel);
            EXPECT_LT(c.airVents.front().x, 400.f);
        } else {
            EXPECT_EQ(c.waterLevel, kNoWater);
        }
    });
}

// Ground lines are sorted, start and end at 520, and pits are 900-deep notches
// with one-pixel walls.
TEST(CourseTable, GroundLinesAreWellFormed) {
    forEveryRound([](int w, int z, int r) {
        SCOPED_TRACE(name(w, z, r));
        const Course c = handPlacedCourse(w, z, r);
        const auto& g = c.groundLine;
        EXPECT_EQ(g.front(), sf::Vector2f(0, 520));
        EXPECT_EQ(g.back().y, 520.f);
        for (std::size_t i = 1; i < g.size(); ++i) {
            EXPECT_GT(g[i].x, g[i - 1].x) << i;
            // A pit point is one exactly at kPitFloor. Entering or leaving a pit takes exactly 1
            // px of x, the wall, and a floor between two pit points spans at most 400 px. Other
            // heights stay from 360 to 600.
            const bool pit = g[i].y == kPitFloor, wasPit = g[i - 1].y == kPitFloor;
            if (pit != wasPit) {
                EXPECT_EQ(g[i].x - g[i - 1].x, 1.f) << i;
            }
            if (pit && wasPit) {
                EXPECT_LE(g[i].x - g[i - 1].x, 400.f) << i;
            }
        }
        for (const auto& p : g) {
            if (p.y != kPitFloor) {
                EXPECT_GE(p.y, 360.f);
                EXPECT_LE(p.y, 600.f);
            }
        }
    });
}

// Springs, spikes, hazards, dash panels, vents and jets stand on the ground;
// lifts fill a basin below its rim; nothing lies outside the course.
TEST(CourseTable, ObjectsStandWhereTheyBelong) {
    forEveryRound([](int w, int z, int r) {
        SCOPED_TRACE(name(w, z, r));
        const Course c = handPlacedCourse(w, z, r);
        const float length = courseLength(c);
        // An object stands when it lies strictly inside the course and within 0.5 px of the ground
        // height at its x.
        auto onGround = [&](float x, float y) {
            EXPECT_GT(x, 0.f);
            EXPECT_LT(x, length);
            EXPECT_NEAR(groundHeightAt(c.groundLine, x), y, 0.5f) << x;
        };
        for (const auto& p : c.springs) onGround(p.x, p.y);
        for (const auto& p : c.spikes) onGround(p.x, p.y);
        for (const auto& p : c.airVents) onGround(p.x, p.y);
        for (const auto& h : c.hazards) onGround(h.x, h.y);
        for (const auto& d : c.dashPanels) {
            onGround(d.x, d.y);
            EXPECT_EQ(std::fabs(d.direction), 1.f);
        }
        for (const auto& j : c.jets) onGround(j.x, j.y);
        for (const auto& l : c.lifts) {
            // The rim is sampled 1 px left of the lift and must have a smaller y than both levels.
            // The floor at the middle must have a smaller y than the lower level, and the ground 1
            // px past the right edge must match the rim. Levels 596 and 530 with a rim at 520 and
            // a floor at 580 pass.
            const float rim = groundHeightAt(c.groundLine, l.leftX - 1.f);
            const float floor = groundHeightAt(c.groundLine, (l.leftX + l.rightX) / 2.f);
            EXPECT_LT(rim, std::min(l.firstLevel, l.secondLevel));
            EXPECT_LT(floor, std::max(l.firstLevel, l.secondLevel));
            EXPECT_EQ(groundHeightAt(c.groundLine, l.rightX + 1.f), rim);
        }
        for (const auto& p : c.platforms) {
            EXPECT_GT(p.left, 0.f);
            EXPECT_LT(p.left + p.width, length);
            EXPECT_EQ(p.height, 20.f);
        }
        for (const auto& m : c.movingClouds) {
            EXPECT_GT(m.period, 0.f);
            // At the lowest point of its vertical swing, a cloud must still be above the ground
            // under its base.
            EXPECT_LT(m.base.y + std::fabs(m.amplitude.y), groundHeightAt(c.groundLine, m.base.x));
        }
    });
}

// World 1 repeats the layouts of world 0: the same pits and machine pits in
// every round, moved and reshaped a little.
TEST(CourseTable, WorldOneRepeatsWorldZeroLayouts) {
    // Counts pits by their entries: a floor point whose predecessor is not on the floor.
    auto pits = [](const Course& c) {
        int n = 0;
        for (std::size_t i = 1; i < c.groundLine.size(); ++i)
            n += c.groundLine[i].y == kPitFloor && c.groundLine[i - 1].y != kPitFloor;
        return n;
    };
    for (int z = 0; z < kZonesPerWorld; ++z) {
        for (int r = 1; r <= kRoundsPerZone; ++r) {
            const Course a = handPlacedCourse(0, z, r), b = handPlacedCourse(1, z, r);
            EXPECT_EQ(pits(a), pits(b)) << z << " " << r;
            EXPECT_EQ(a.lifts.size(), b.lifts.size());
            // The ground lines must differ even where the pit and lift counts match.
            EXPECT_NE(a.groundLine, b.groundLine) << z << " " << r;
        }
    }
}

TEST(CourseTable, FinishedCoursesKeepTheirEndsFlat) {
    forEveryRound([](int w, int z, int r) {
        SCOPED_TRACE(name(w, z, r));
        const Course& c = courseAt(table(), w, z, r);
        const float length = courseLength(c);
        EXPECT_GT(length, 8000.f);
        EXPECT_LT(length, 10500.f);
        EXPECT_EQ(c.groundLine.back().y, 520.f);
        // The boss arena (rounds 2 and 3) and the goal's ground are level.
        const float from = r == 1 ? c.goal.x - 200.f : length - 800.f;
        for (float x = from; x <= length; x += 10.f) ASSERT_EQ(groundHeightAt(c.groundLine, x), 520.f) << x;
        if (r == 1) {
            EXPECT_GE(c.goal.x, length - 120.f);
            EXPECT_LE(c.goal.x, length - 100.f);
        }
    });
}

TEST(CourseTable, LookupFollowsWorldZoneRoundAndClamps) {
    // The expected indices follow world × 15 + zone × 3 + (round − 1); for example, (0, 1, 3)
    // gives 3 + 2 = 5. Out-of-range arguments clamp, so (7, −2, 9) lands on (1, 0, 3).
    EXPECT_EQ(courseIndex(0, 0, 1), 0);
    EXPECT_EQ(courseIndex(0, 1, 3), 5);
    EXPECT_EQ(courseIndex(1, 4, 3), 29);
    EXPECT_EQ(courseIndex(7, -2, 9), courseIndex(1, 0, 3));
    EXPECT_EQ(courseSeed(0, 0, 1), 1);
    EXPECT_EQ(courseSeed(1, 3, 2), 132);

    const auto& all = table();
    // courseAt returns a reference into the table itself, which is checked by address. (5, 9, 0)
    // clamps to (1, 4, 1).
    EXPECT_EQ(&courseAt(all, 1, 2, 3), &all[static_cast<std::size_t>(courseIndex(1, 2, 3))]);
    EXPECT_EQ(&courseAt(all, 5, 9, 0), &all[static_cast<std::size_t>(courseIndex(1, 4, 1))]);
    EXPECT_EQ(courseAt(all, 1, 2, 1).waterLevel, 210.f);

    // A table that was never built still gives a course to stand on.
    const Course& fallback = courseAt({}, 0, 0, 1);
    EXPECT_GE(courseLength(fallback), 800.f);
    EXPECT_EQ(groundHeightAt(fallback.groundLine, 100.f), 520.f);
}

}  // namespace
