/*
 * Checks the course generator against fixed numbers: the seeded random source, the bag of segment
 * kinds for each style, the flatness probe, the section builder, and the extender that splices a
 * generated section in at a flat split. The generate helper wraps generateSection on a one-point
 * ground line, so each test can read back the kinds it chose and the end x it returned. Most tests
 * sweep seeds, styles and zone indices and assert rules that must hold for every result. The last
 * test pins the exact lengths of all built-in courses, so any change to generation shows there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/course/course_generator.h"
#include "game/course/course_table.h"
#include "game/cast/zones.h"

namespace {

// Two points at height 520 from x = 0 to length make every x in between flat, so the split search
// has a known answer, 4200 for a length of 5000.
Course flatCourse(float length) {
    Course c;
    c.groundLine = {{0, 520}, {length, 520}};
    return c;
}

// The seed sets the state to 12345 minus seed × 1640531535, taken modulo 2^32. For seed 1 that is
// 4294967296 − 1640531535 + 12345 = 2654448106. Each next() moves the state on and yields a whole
// number out of 65535, checked here as exact fractions.
TEST(CourseRandom, StartsFromTheSeedAndWrapsAt32Bits) {
    CourseRandom rng(1);
    EXPECT_EQ(rng.state, 2654448106u);
    EXPECT_FLOAT_EQ(rng.next(), 53200.f / 65535.f);
    EXPECT_EQ(rng.state, 181391425u);
    EXPECT_FLOAT_EQ(rng.next(), 20332.f / 65535.f);
    EXPECT_EQ(rng.state, 3964628140u);
    EXPECT_EQ(CourseRandom(0).state, 12345u);
    // Unsigned arithmetic wraps, so the expected state is computed the same way in std::uint32_t
    // instead of being written out.
    EXPECT_EQ(CourseRandom(145).state, static_cast<std::uint32_t>(12345u - 145u * 1640531535u));
}

// ASSERT stops at the first draw outside the closed range 0 to 1, rather than reporting up to 5000
// failures.
TEST(CourseRandom, FractionsStayBetweenZeroAndOne) {
    CourseRandom rng(77);
    for (int i = 0; i < 5000; ++i) {
        float f = rng.next();
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
    }
}

TEST(SegmentBag, HoldsTheKindsOfEachStyle) {
    using Bag = std::vector<int>;
    // Each bag lists kinds 0 to 6 once. Land adds a second 0 and nothing above 6, Water adds a
    // second 7 but no 8, and Machine and Hot add a second 7 and one 8. The later tests on kinds 7
    // and 8 and on first-pick odds follow from these lists.
    EXPECT_EQ(segmentBag(StyleLand), (Bag{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(segmentBag(StyleMachine), (Bag{0, 1, 2, 3, 4, 5, 6, 7, 7, 8}));
    EXPECT_EQ(segmentBag(StyleWater), (Bag{0, 1, 2, 3, 4, 5, 6, 7, 7}));
    EXPECT_EQ(segmentBag(StyleHot), (Bag{0, 1, 2, 3, 4, 5, 6, 7, 7, 8}));
}

TEST(IsFlatAt, SamplesFortyPixelsEitherSide) {
    std::vector<sf::Vector2f> line{{0, 520}, {1000, 520}, {1001, 530}, {2000, 530}};
    // The expected results follow from sampling the ground 40 px either side of x and comparing it
    // with the given height. At x = 1040 the samples at 1000 and 1080 read 520 and 530, a 10 px
    // gap, so a tolerance of 8 fails and 10 passes.
    EXPECT_TRUE(isFlatAt(line, 520, 500, 0.5f));
    EXPECT_TRUE(isFlatAt(line, 520, 960, 0.5f));   // x + 40 = 1000, still 520
    EXPECT_FALSE(isFlatAt(line, 520, 961, 0.5f));  // x + 40 is past the step
    EXPECT_FALSE(isFlatAt(line, 520, 1040, 8.f));
    EXPECT_TRUE(isFlatAt(line, 520, 1040, 10.f));
    EXPECT_TRUE(isFlatAt(line, 530, 1041, 0.5f));
}

// Every generated section, over many seeds and every style and zone index.
struct Generated {
    Course course;
    // Segment kinds in the order generateSection picked them, filled through its pointer argument.
    std::vector<int> types;
    // The x that generateSection returned, where the section's ground ends.
    float end = 0.f;
};

// The ground starts as the single point (0, 520), so the section's points follow it directly. With
// start 3000 and length 3000, every result should reach at least x = 6000 at base height 520.
Generated generate(int style, int zone, int seed, float start = 3000.f, float length = 3000.f) {
    Generated g;
    g.course.groundLine = {{0, 520}};
    g.end = generateSection(g.course, start, length, 520.f, style, zone, seed, &g.types);
    return g;
}

TEST(GenerateSection, NeverRepeatsATypeAndKeepsToTheStyle) {
    for (int style = 0; style < 4; ++style) {
        for (int seed = 1; seed <= 200; ++seed) {
            // Zone is seed % 5, so each style is tried in all five zone indices. Consecutive kinds
            // must differ, and each style keeps to its bag. Jets appear only in Hot, and lifts
            // never appear in Land or Water.
            Generated g = generate(style, seed % 5, seed);
            ASSERT_FALSE(g.types.empty());
            for (std::size_t i = 1; i < g.types.size(); ++i) ASSERT_NE(g.types[i], g.types[i - 1]) << seed;
            for (int t : g.types) {
                if (style == StyleLand) {
                    ASSERT_LT(t, 7) << seed;
                }
                if (style == StyleWater) {
                    ASSERT_NE(t, 8) << seed;
                }
            }
            if (style != StyleHot) {
                EXPECT_TRUE(g.course.jets.empty());
            }
            if (style == StyleLand || style == StyleWater) {
                EXPECT_TRUE(g.course.lifts.empty());
            }
        }
    }
}

// Land's bag holds kind 0 in 2 of its 8 slots and each of kinds 1 to 6 in one slot. Over 4000
// seeds, kind 0 should therefore come first about 1000 times against about 500 for each other
// kind. The window from 1.6 to 2.5 absorbs sampling noise.
TEST(GenerateSection, LandTakesFlatRunsTwiceAsOften) {
    // The first pick of a section is free of the no-repeat rule.
    std::array<int, 9> firsts{};
    for (int seed = 1; seed <= 4000; ++seed) firsts[static_cast<std::size_t>(generate(0, 0, seed).types.front())]++;
    for (int t = 1; t <= 6; ++t) {
        double ratio = static_cast<double>(firsts[0]) / firsts[static_cast<std::size_t>(t)];
        EXPECT_GT(ratio, 1.6) << t;
        EXPECT_LT(ratio, 2.5) << t;
    }
    EXPECT_EQ(firsts[7] + firsts[8], 0);
}

// In water sections the first vent sits 40 px past the section start (3040 here), and later vents
// are more than 700 and less than 1500 px apart. Every vent rests exactly on the ground, and no
// other style gets vents.
TEST(GenerateSection, WaterGetsAnAirVentAboutEvery700Pixels) {
    for (int seed = 1; seed <= 60; ++seed) {
        Generated g = generate(StyleWater, 2, seed);
        const auto& vents = g.course.airVents;
        ASSERT_GE(vents.size(), 2u) << seed;
        EXPECT_FLOAT_EQ(vents.front().x, 3040.f);
        for (std::size_t i = 1; i < vents.size(); ++i) {
            float gap = vents[i].x - vents[i - 1].x;
            EXPECT_GT(gap, 700.f) << seed;
            EXPECT_LT(gap, 1500.f) << seed;
        }
        for (const auto& v : vents) EXPECT_FLOAT_EQ(groundHeightAt(g.course.groundLine, v.x), v.y) << seed;
    }
    for (int style : {0, 1, 3}) EXPECT_TRUE(generate(style, 2, 9).course.airVents.empty());
}

// end must be at least start plus length, and it is the last ground point, at base height 520. The
// last segment must be at least 150 px long, less a float margin. Points never go back in x. A
// point with y above 600.5 must be exactly kPitFloor; every other point lies between 390 and 600.
TEST(GenerateSection, EndsLevelAtTheStartHeightAndAtLeastTheLengthOn) {
    for (int style = 0; style < 4; ++style) {
        for (int seed = 1; seed <= 100; ++seed) {
            Generated g = generate(style, seed % 5, seed);
            const auto& line = g.course.groundLine;
            EXPECT_GE(g.end, 6000.f);
            EXPECT_FLOAT_EQ(line.back().x, g.end);
            EXPECT_FLOAT_EQ(line.back().y, 520.f);
            EXPECT_GE(line.back().x - line[line.size() - 2].x, 150.f - 0.01f);
            for (std::size_t i = 1; i < line.size(); ++i) ASSERT_GE(line[i].x, line[i - 1].x) << seed;
            for (const auto& p : line) {
                if (p.y > 600.5f) {
                    ASSERT_FLOAT_EQ(p.y, kPitFloor);
                    continue;
                }
                ASSERT_GE(p.y, 390.f);
                ASSERT_LE(p.y, 540.f + 60.f);
            }
        }
    }
}

// Uses the first seed whose section ends on a ramp: the third-to-last point is more than 0.5 from
// 520 and the second-to-last is back at 520. The ramp spans 1.2 px across per 1 px of height, so a
// top at 470 gives a 60 px ramp, and an 80 px level stretch comes before it. The test fails if no
// seed from 1 to 100 ends this way.
TEST(GenerateSection, ClosingRampReturnsToTheStartHeight) {
    for (int seed = 1; seed <= 100; ++seed) {
        Generated g = generate(0, 0, seed);
        const auto& line = g.course.groundLine;
        const sf::Vector2f top = line[line.size() - 3];
        const sf::Vector2f foot = line[line.size() - 2];
        if (std::fabs(top.y - 520.f) <= 0.5f || foot.y != 520.f) continue;
        EXPECT_NEAR(foot.x - top.x, std::fabs(top.y - 520.f) * 1.2f, 0.01f);
        EXPECT_FLOAT_EQ(line[line.size() - 4].y, top.y);
        EXPECT_NEAR(top.x - line[line.size() - 4].x, 80.f, 0.01f);
        return;
    }
    FAIL() << "no section ended away from its start height";
}

// Each kind-8 segment adds one lift, and in Hot also two jets. Every lift is 499 wide, with levels
// 66 apart and a period from 6 to 7.5. The ground height 10 px in from a lift's left edge equals
// secondLevel + 50, so a second level of 530 puts it at 580. The check that pits is above 0 keeps
// these loops from passing on nothing.
TEST(GenerateSection, MachinePitsCarryALiftAndHotOnesJets) {
    for (int style : {StyleMachine, StyleHot}) {
        int pits = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            Generated g = generate(style, 3, seed);
            const auto eights = std::count(g.types.begin(), g.types.end(), 8);
            pits += static_cast<int>(eights);
            EXPECT_EQ(g.course.lifts.size(), static_cast<std::size_t>(eights));
            EXPECT_EQ(g.course.jets.size(), style == StyleHot ? 2u * eights : 0u);
            for (const Lift& l : g.course.lifts) {
                EXPECT_FLOAT_EQ(l.rightX - l.leftX, 499.f);
                EXPECT_FLOAT_EQ(l.firstLevel - l.secondLevel, 66.f);
                EXPECT_GE(l.period, 6.f);
                EXPECT_LE(l.period, 7.5f);
                EXPECT_FLOAT_EQ(groundHeightAt(g.course.groundLine, l.leftX + 10.f), l.secondLevel + 50.f);
            }
        }
        EXPECT_GT(pits, 0);
    }
}

// Kind 7 adds one hazard per row in zones 0 to 2 and two per row from zone 3 on. The zones tried
// bracket that change.
TEST(GenerateSection, HazardRowsDoubleFromZoneThree) {
    for (int zone : {0, 2, 3, 4}) {
        for (int seed = 1; seed <= 30; ++seed) {
            Generated g = generate(StyleMachine, zone, seed);
            auto rows = std::count(g.types.begin(), g.types.end(), 7);
            EXPECT_EQ(g.course.hazards.size(), static_cast<std::size_t>(rows * (zone >= 3 ? 2 : 1)));
        }
    }
}

// A course whose only flat stretches are where each search step looks.
TEST(FindSplitX, SearchesBackThenForwardThenFarBack) {
    Course c = flatCourse(5000);
    // On flat ground 5000 long, the split lands 800 px before the end.
    EXPECT_FLOAT_EQ(findSplitX(c), 4200.f);

    // Bumpy between 3700 and 4500 except a slightly tilted stretch after 4200.
    c.groundLine = {{0, 520}, {3700, 520}, {3701, 480}, {4250, 480}, {4251, 526}, {4600, 526}, {5000, 520}};
    // The stretch from 4251 to 4600 sits at 526, and 4300, whose samples at 4260 and 4340 both
    // read 526, is returned instead of any x on the 480 block.
    EXPECT_FLOAT_EQ(findSplitX(c), 4300.f);

    // Bumpy from 1500 to the end: the far search finds the last flat x.
    c.groundLine = {{0, 520}, {1500, 520}, {1501, 470}, {5000, 470}};
    // Only x up to 1460 keeps its right sample within the 520 run that ends at 1500, so the far
    // search returns exactly 1460.
    EXPECT_FLOAT_EQ(findSplitX(c), 1460.f);

    c.groundLine = {{0, 520}, {900, 520}, {901, 470}, {5000, 470}};
    // When flat ground ends at 900, no split is found, which is reported as a negative x.
    EXPECT_LT(findSplitX(c), 0.f);
}

TEST(ExtendCourse, LeavesACourseWithoutFlatGroundAlone) {
    Course c;
    c.groundLine = {{0, 520}, {900, 520}, {901, 470}, {5000, 470}};
    c.springs = {{4000, 470}};
    Course before = c;
    // A negative return from extendCourse means nothing changed; the ground and a spring past the
    // bumps are compared with a copy taken before the call.
    EXPECT_LT(extendCourse(c, 0, 0, 1), 0.f);
    EXPECT_EQ(c.groundLine, before.groundLine);
    EXPECT_EQ(c.springs, before.springs);
}

TEST(ExtendCourse, ObjectsAtTheSplitStayAndLaterOnesMoveWithTheTail) {
    // Every object list gets entries at, before or after the split at 4200. Entries with x up to
    // the split stay put, and later ones move right by the growth in course length. Lifts move by
    // their left edge.
    Course c = flatCourse(5000);
    c.groundLine = {{0, 520}, {4200, 520}, {4600, 520}, {5000, 520}};
    c.springs = {{4199, 520}, {4200, 520}, {4201, 520}};
    c.spikes = {{4200, 520}, {4700, 520}};
    c.platforms = {makePlatform(4200, 300, 100, 20), makePlatform(4250, 300, 100, 20)};
    c.movingClouds = {makeMovingCloud({4200, 470}, {50, 0}, 3, 100), makeMovingCloud({4300, 470}, {50, 0}, 3, 100)};
    c.dashPanels = {{4200, 520, 1}, {4400, 520, 1}};
    c.hazards = {{4200, 520, 0}, {4900, 520, 1}};
    c.lifts = {{4200, 4300, 596, 530, 6}, {4300, 4400, 596, 530, 6}};
    c.airVents = {{4200, 520}, {4210, 520}};
    c.jets = {{4200, 600, 3, 0}, {4800, 600, 3, 1}};
    c.goal = {4200, 472};
    c.hasPortal = true;
    c.portalPosition = {4500, 100};
    c.portalReturn = {4500, 113};

    // The assert stops the test if the split is not 4200, because every expected x below depends
    // on it.
    ASSERT_FLOAT_EQ(extendCourse(c, StyleHot, 3, 33), 4200.f);
    const float length = courseLength(c);
    const float shift = length - 5000.f;
    ASSERT_GT(shift, 3000.f);

    auto has = [](const auto& list, auto pred) { return std::any_of(list.begin(), list.end(), pred); };
    auto at = [](float x) { return [x](const auto& p) { return p.x == x; }; };
    EXPECT_TRUE(has(c.springs, at(4199.f)));
    EXPECT_TRUE(has(c.springs, at(4200.f)));
    EXPECT_TRUE(has(c.springs, at(4201.f + shift)));
    EXPECT_TRUE(has(c.spikes, at(4200.f)));
    EXPECT_TRUE(has(c.spikes, at(4700.f + shift)));
    EXPECT_FLOAT_EQ(c.platforms[0].left, 4200.f);
    EXPECT_FLOAT_EQ(c.platforms.back().left, 4250.f + shift);
    EXPECT_FLOAT_EQ(c.movingClouds[0].base.x, 4200.f);
    EXPECT_FLOAT_EQ(c.movingClouds.back().base.x, 4300.f + shift);
    // The current position of a moving cloud moves together with its base.
    EXPECT_FLOAT_EQ(c.movingClouds.back().position.x, 4300.f + shift);
    EXPECT_TRUE(has(c.dashPanels, at(4200.f)));
    EXPECT_TRUE(has(c.dashPanels, at(4400.f + shift)));
    EXPECT_TRUE(has(c.hazards, at(4200.f)));
    EXPECT_TRUE(has(c.hazards, at(4900.f + shift)));
    EXPECT_FLOAT_EQ(c.lifts[0].leftX, 4200.f);
    EXPECT_FLOAT_EQ(c.lifts[0].rightX, 4300.f);
    // A lift moves as a whole, with both edges shifted by the same amount.
    EXPECT_FLOAT_EQ(c.lifts.back().leftX, 4300.f + shift);
    EXPECT_FLOAT_EQ(c.lifts.back().rightX, 4400.f + shift);
    EXPECT_TRUE(has(c.airVents, at(4200.f)));
    EXPECT_TRUE(has(c.airVents, at(4210.f + shift)));
    EXPECT_TRUE(has(c.jets, at(4200.f)));
    EXPECT_TRUE(has(c.jets, at(4800.f + shift)));
    // The goal moves when at or past the split; the portal never moves.
    EXPECT_FLOAT_EQ(c.goal.x, 4200.f + shift);
    EXPECT_FLOAT_EQ(c.portalPosition.x, 4500.f);
    EXPECT_FLOAT_EQ(c.portalReturn.x, 4500.f);

    // The ground point at the split gives way to the section's first point.
    const auto& line = c.groundLine;
    // One point at 4200 remains, and it is line[1], right after (0, 520). The old 4600 point, now
    // shifted, is second to last, ahead of the old 5000 end.
    EXPECT_EQ(std::count_if(line.begin(), line.end(), [](auto p) { return p.x == 4200.f; }), 1);
    EXPECT_FLOAT_EQ(line[1].x, 4200.f);
    EXPECT_FLOAT_EQ(line[line.size() - 2].x, 4600.f + shift);
    for (std::size_t i = 1; i < line.size(); ++i) ASSERT_GE(line[i].x, line[i - 1].x);
}

TEST(ExtendCourse, AGoalBeforeTheSplitStaysPut) {
    Course c = flatCourse(5000);
    c.goal = {4199, 472};
    extendCourse(c, 0, 0, 5);
    EXPECT_FLOAT_EQ(c.goal.x, 4199.f);
}

// The finished lengths of all 30 courses, worked out separately with the same
// single-precision rules; any change to the generator or the data shows here.
TEST(ExtendCourse, BuiltInCoursesComeOutTheSameEverywhere) {
    const float lengths[kCourseCount] = {
        8883.630859375f, 8800.f, 9200.f, 8800.f, 9200.f, 9414.244140625f, 8800.f, 8800.f, 9200.f, 9043.359375f,
        8800.f, 9269.439453125f, 9299.953125f, 9200.f, 9662.888671875f, 8560.f, 8836.1640625f,
        9201.7900390625f, 8800.f, 9377.3740234375f, 9259.654296875f, 8841.1640625f, 8868.0361328125f,
        9335.146484375f, 8863.4169921875f, 8910.5234375f, 9200.f, 9200.f, 9200.f, 9600.f};
    const std::vector<Course> all = buildAllCourses();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kCourseCount));
    for (int i = 0; i < kCourseCount; ++i) EXPECT_EQ(courseLength(all[static_cast<std::size_t>(i)]), lengths[i]) << i;

    std::vector<int> types;
    // Course 0 extended with style 0, zone 0 and seed 1 should split at 4000 and pick kinds 6, 4,
    // 2, 3, 6, 0 and 4. Its goal, past the split, moves by the finished length less the
    // hand-placed length of 4600.
    Course first = handPlacedCourse(0, 0, 1);
    EXPECT_FLOAT_EQ(extendCourse(first, 0, 0, 1, &types), 4000.f);
    EXPECT_EQ(types, (std::vector<int>{6, 4, 2, 3, 6, 0, 4}));
    EXPECT_EQ(first.groundLine.size(), 67u);
    EXPECT_FLOAT_EQ(first.goal.x, 4480.f + 8883.630859375f - 4600.f);
}

}  // namespace
