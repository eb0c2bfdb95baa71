#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/objects/auto_objects.h"
#include "game/cast/zones.h"
#include "round_fixture.h"

namespace {

Course flat(float length, float height = 520.f) {
    Course c;
    c.groundLine = {{0.f, height}, {length, height}};
    c.goal = {length - 120.f, 472.f};
    return c;
}

std::vector<float> xsOf(const std::vector<DashPanel>& v) {
    std::vector<float> xs;
    for (const auto& d : v) xs.push_back(d.x);
    return xs;
}

std::vector<float> xsOf(const std::vector<Badnik>& v) {
    std::vector<float> xs;
    for (const auto& b : v) xs.push_back(b.home.x);
    return xs;
}

// x of the first gem of every five-gem arc (arcs come first in the list).
std::vector<float> arcStarts(const std::vector<Gem>& gems, size_t arcGems) {
    std::vector<float> xs;
    for (size_t i = 0; i < arcGems; i += 5) xs.push_back(gems[i].position.x);
    return xs;
}

TEST(AutoObjects, DangerRangesByKind) {
    struct Case {
        const char* what;
        float objectX;
        bool dangerous;  // for the range [1000, 1100]
    };
    auto withSpike = [](float x) { Course c; c.spikes = {{x, 520.f}}; return c; };
    auto withHazard = [](float x) { Course c; c.hazards = {{x, 520.f, 0.f}}; return c; };
    auto withJet = [](float x) { Course c; c.jets = {{x, 520.f, 3.f, 0.f}}; return c; };
    auto withSpring = [](float x) { Course c; c.springs = {{x, 520.f}}; return c; };
    // Spikes count within 40 px, hazards, jets and springs within 30 px.
    EXPECT_TRUE(rangeIsDangerous(withSpike(960.f), 1000.f, 1100.f));
    EXPECT_FALSE(rangeIsDangerous(withSpike(959.f), 1000.f, 1100.f));
    EXPECT_TRUE(rangeIsDangerous(withSpike(1140.f), 1000.f, 1100.f));
    EXPECT_FALSE(rangeIsDangerous(withSpike(1141.f), 1000.f, 1100.f));
    for (auto make : {+withHazard, +withJet, +withSpring}) {
        EXPECT_TRUE(rangeIsDangerous(make(970.f), 1000.f, 1100.f));
        EXPECT_FALSE(rangeIsDangerous(make(969.f), 1000.f, 1100.f));
        EXPECT_TRUE(rangeIsDangerous(make(1130.f), 1000.f, 1100.f));
        EXPECT_FALSE(rangeIsDangerous(make(1131.f), 1000.f, 1100.f));
    }
    // A lift only when its span overlaps the range.
    Course lift;
    lift.lifts = {{1100.f, 1500.f, 596.f, 530.f, 7.f}};
    EXPECT_TRUE(rangeIsDangerous(lift, 1000.f, 1100.f));
    EXPECT_FALSE(rangeIsDangerous(lift, 1000.f, 1099.f));
    EXPECT_FALSE(rangeIsDangerous(Course{}, 1000.f, 1100.f));
}

TEST(AutoObjects, DashPanelsEvery1400PxOnCalmGroundButNotInWater) {
    Course c = flat(5800.f);
    // Round 1 ends at the course length: panels while x < 5100.
    EXPECT_EQ(xsOf(autoDashPanels(c, StyleLand, 1)), (std::vector<float>{250, 1650, 3050, 4450}));
    EXPECT_EQ(autoDashPanels(c, StyleLand, 1)[0].y, 520.f);
    EXPECT_EQ(autoDashPanels(c, StyleLand, 1)[0].direction, 1.f);
    // Rounds 2 and 3 end at the arena (5000): panels while x < 4300.
    EXPECT_EQ(xsOf(autoDashPanels(c, StyleHot, 3)), (std::vector<float>{250, 1650, 3050}));
    EXPECT_TRUE(autoDashPanels(c, StyleWater, 1).empty());

    // A panel of the course keeps new ones 800 px away.
    c.dashPanels = {{1000.f, 520.f, -1.f}};
    EXPECT_EQ(xsOf(autoDashPanels(c, StyleLand, 1)), (std::vector<float>{1810, 3210, 4610}));
}

TEST(AutoObjects, DashPanelsNeedSteadyGroundAndNoDanger) {
    // A drop of 71 px 600 px on is too deep; one of 70 is fine.
    Course deep;
    deep.groundLine = {{0, 520}, {850, 520}, {851, 591}, {6000, 591}};
    EXPECT_EQ(autoDashPanels(deep, StyleLand, 1).front().x, 870.f);  // first spot past the drop
    Course fine;
    fine.groundLine = {{0, 520}, {850, 520}, {851, 590}, {6000, 590}};
    EXPECT_EQ(autoDashPanels(fine, StyleLand, 1).front().x, 250.f);
    // A rise of 13 px is too much; 12 is fine.
    Course rise;
    rise.groundLine = {{0, 520}, {850, 520}, {851, 507}, {6000, 507}};
    EXPECT_EQ(autoDashPanels(rise, StyleLand, 1).front().x, 870.f);
    // A steep start (slope above 0.3) is skipped.
    Course slope;
    slope.groundLine = {{0, 600}, {300, 480}, {6000, 480}};
    EXPECT_EQ(autoDashPanels(slope, StyleLand, 1).front().x, 310.f);
    // A spring 600 px on is within the 650 px run; then 120 px back.
    Course spring = flat(6000.f);
    spring.springs = {{850.f, 520.f}};
    EXPECT_EQ(autoDashPanels(spring, StyleLand, 1).front().x, 1010.f);
}

TEST(AutoObjects, GemArcsEvery420PxWithTheirHeights) {
    Course c = flat(2000.f);
    auto gems = autoGems(c, 1, false);
    // Arcs while x < 1900: 260, 680, 1100, 1520.
    ASSERT_EQ(gems.size(), 20u);
    EXPECT_EQ(arcStarts(gems, 20), (std::vector<float>{260, 680, 1100, 1520}));
    const float lifts[5] = {45.f, 45.f + 28.f * 0.70710678f, 73.f, 45.f + 28.f * 0.70710678f, 45.f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(gems[size_t(i)].position.x, 260.f + 32.f * float(i));
        EXPECT_NEAR(gems[size_t(i)].position.y, 520.f - lifts[i], 1e-3f);
        EXPECT_FALSE(gems[size_t(i)].collected);
    }
    // Rounds 2 and 3: up to 50 px before the arena (x < 1150).
    EXPECT_EQ(arcStarts(autoGems(c, 2, false), 15), (std::vector<float>{260, 680, 1100}));
    EXPECT_EQ(autoGems(c, 2, false).size(), 15u);
}

TEST(AutoObjects, GemArcsSkipPitsDangerAndTheSpikePit) {
    Course c = flat(4000.f);
    c.groundLine = {{0, 520}, {800, 520}, {801, 900}, {900, 900}, {901, 520}, {4000, 520}};
    c.hazards = {{1350.f, 520.f, 0.f}};
    auto gems = autoGems(c, 1, false);
    // 680 has the pit under its last gem; 1100's range ends at 1290, 60 px short of the hazard.
    std::vector<float> starts = arcStarts(gems, gems.size());
    EXPECT_EQ(starts, (std::vector<float>{260, 1100, 1520, 1940, 2360, 2780, 3200, 3620}));
    c.hazards = {{1320.f, 520.f, 0.f}};  // now within 30 px of 1100's range
    starts = arcStarts(autoGems(c, 1, false), 35);
    EXPECT_EQ(starts, (std::vector<float>{260, 1520, 1940, 2360, 2780, 3200, 3620}));
    // Near the spike pit (2720-2800) arcs within 80 px are left out.
    starts = arcStarts(autoGems(flat(4000.f), 1, true), 40);
    EXPECT_EQ(starts, (std::vector<float>{260, 680, 1100, 1520, 1940, 2360, 3200, 3620}));
}

TEST(AutoObjects, GemsOverCloudsBeforeTheEndAndOverSprings) {
    Course c = flat(2000.f);
    c.groundLine = {{0, 900}, {2000, 900}};  // no ground: no arcs
    c.platforms = {makePlatform(400.f, 300.f, 100.f, 20.f), makePlatform(1200.f, 300.f, 100.f, 20.f)};
    c.springs = {{700.f, 520.f}};
    auto gems = autoGems(c, 2, false);  // the arena starts at 1200: the second cloud gets none
    ASSERT_EQ(gems.size(), 7u);
    EXPECT_EQ(gems[0].position, sf::Vector2f(425.f, 274.f));
    EXPECT_EQ(gems[1].position, sf::Vector2f(450.f, 274.f));
    EXPECT_EQ(gems[2].position, sf::Vector2f(475.f, 274.f));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gems[size_t(3 + i)].position, sf::Vector2f(700.f, 520.f - (110.f + 45.f * float(i))));
}

TEST(AutoObjects, BadniksAlternateEvery650PxWithBuzzersHigh) {
    Course c = flat(3120.f);  // goal at 3000: badniks while x < 2650, on spots 20 px apart
    auto badniks = autoBadniks(c, 1, false);
    ASSERT_EQ(xsOf(badniks), (std::vector<float>{700, 1360, 2020}));
    EXPECT_EQ(badniks[0].kind, BadnikKind::Crawler);
    EXPECT_EQ(badniks[0].home, sf::Vector2f(700.f, 506.f));
    EXPECT_EQ(badniks[1].kind, BadnikKind::Buzzer);
    EXPECT_EQ(badniks[1].home, sf::Vector2f(1360.f, 370.f));
    EXPECT_EQ(badniks[2].kind, BadnikKind::Crawler);
    for (size_t i = 0; i < badniks.size(); ++i) {
        EXPECT_FLOAT_EQ(badniks[i].clock, 0.7f * float(i));
        EXPECT_TRUE(badniks[i].alive);
        EXPECT_EQ(badniks[i].position, badniks[i].home);
    }
    // Rounds 2 and 3 stop 250 px before the arena (2320 - 250 = 2070).
    EXPECT_EQ(xsOf(autoBadniks(c, 3, false)), (std::vector<float>{700, 1360, 2020}));
    c.groundLine.back().x = 3040.f;  // arena at 2240: stop before 1990
    EXPECT_EQ(xsOf(autoBadniks(c, 2, false)), (std::vector<float>{700, 1360}));
}

TEST(AutoObjects, BadniksKeepAwayFromDangerUnevenGroundAndTheSpikePit) {
    Course c = flat(5000.f);
    c.hazards = {{800.f, 520.f, 0.f}};  // 700's range reaches 830, within 30 px of it
    EXPECT_EQ(xsOf(autoBadniks(c, 1, false)).front(), 980.f);
    // A 13 px step within 100 px of the spot; the first spot 100 px past it is 860.
    Course step;
    step.groundLine = {{0, 520}, {750, 520}, {751, 507}, {5000, 507}};
    step.goal = {4880.f, 472.f};
    EXPECT_EQ(xsOf(autoBadniks(step, 1, false)).front(), 860.f);
    // Near the spike pit nothing between 2530 and 2990.
    auto xs = xsOf(autoBadniks(flat(5000.f), 1, true));
    EXPECT_EQ(xs, (std::vector<float>{700, 1360, 2020, 3000, 3660, 4320}));
}

TEST_F(RoundTest, StartRoundAddsAutomaticObjectsOrTheCoursesOwn) {
    Course c = flat(6000.f);
    c.gems = {{300.f, 400.f}};
    c.badniks = {{BadnikKind::Buzzer, 500.f, 300.f}};
    useCourse(c);
    start(1, 1);  // a machine zone: panels, arcs and badniks; the course's own lists ignored
    EXPECT_EQ(xsOf(gs.world.round.course.dashPanels), (std::vector<float>{250, 1650, 3050, 4450}));
    EXPECT_EQ(gs.world.round.gemList.size(), autoGems(gs.world.round.course, 1, false).size());
    EXPECT_EQ(gs.world.objects.badniks.size(), autoBadniks(gs.world.round.course, 1, false).size());
    EXPECT_EQ(gs.world.objects.badniks.front().home, sf::Vector2f(700.f, 506.f));

    c.autoObjects = false;
    c.badniks.push_back({BadnikKind::Crawler, 900.f, 506.f});
    useCourse(c);
    start(1, 1);
    EXPECT_TRUE(gs.world.round.course.dashPanels.empty());
    ASSERT_EQ(gs.world.round.gemList.size(), 1u);
    EXPECT_EQ(gs.world.round.gemList[0].position, sf::Vector2f(300.f, 400.f));
    ASSERT_EQ(gs.world.objects.badniks.size(), 2u);
    EXPECT_EQ(gs.world.objects.badniks[0].kind, BadnikKind::Buzzer);
    EXPECT_EQ(gs.world.objects.badniks[1].home, sf::Vector2f(900.f, 506.f));
    EXPECT_FLOAT_EQ(gs.world.objects.badniks[1].clock, 0.7f);
    // Starting again rebuilds the lists from the course, not from the last round.
    start(1, 1);
    EXPECT_EQ(gs.world.round.gemList.size(), 1u);
    EXPECT_EQ(gs.world.objects.badniks.size(), 2u);
}

TEST(AutoObjects, BuiltInCoursesGetObjectsClearOfTheSpikePit) {
    auto courses = buildAllCourses();
    const Course& valley = courseAt(courses, 0, 0, 1);
    auto gems = autoGems(valley, 1, true);
    auto badniks = autoBadniks(valley, 1, true);
    EXPECT_GT(gems.size(), 40u);
    EXPECT_GT(badniks.size(), 4u);
    for (const Badnik& b : badniks) EXPECT_TRUE(b.home.x < 2530.f || b.home.x > 2990.f) << b.home.x;
}

}  // namespace
