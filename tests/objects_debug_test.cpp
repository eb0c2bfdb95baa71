/*
 * Tests the debug placement mode: item names by kind, the on-screen help text, wrapping of the
 * selection, and placing or removing items at a world position. Placing sends a Cloud to the
 * course's platforms, a Bomb to the bomb list and the other tested kinds to the placed list.
 * Removing takes the nearest placed object within 40 px. Only when no object is that close does it
 * fall back to a platform under the click.
 */
#include <cmath>
#include <limits>

#include "objects_fixture.h"

namespace {

TEST(DebugItems, NamesInListOrder) {
    // Kinds 5 to 11 are the Secret Stones and 13 to 19 the Divine Stones. Kinds outside 0 to 19,
    // such as 20 and -1, give an empty name.
    const std::pair<int, const char*> names[] = {{0, "Cloud"},
                                                 {1, "Spikes"},
                                                 {2, "Bomb"},
                                                 {3, "Special Zone Portal"},
                                                 {4, "End Portal"},
                                                 {5, "Red Secret Stone"},
                                                 {8, "Green Secret Stone"},
                                                 {11, "Purple Secret Stone"},
                                                 {12, "Divine Special Zone Portal"},
                                                 {13, "Divine Stone 1"},
                                                 {19, "Divine Stone 7"},
                                                 {20, ""},
                                                 {-1, ""}};
    for (const auto& [kind, name] : names) EXPECT_EQ(debugItemName(kind), name) << kind;
}

TEST_F(ObjectsTest, PlacingScreenText) {
    gs.world.objects.debugSelection = 12;
    // The first line names the selected kind, 12 here, as debugItemName does.
    EXPECT_EQ(debugPlacingText(gs.world),
              "DEBUG MODE  -  Placing: Divine Special Zone Portal\n"
              "Q / E or mouse wheel: pick    Left click: place    Right click: remove\n"
              "WASD: fly around    B: back to playing (placed things vanish if the round restarts)");
}

// The twenty items, 0 to 19, wrap both ways as the step taken modulo 20: 3 + 40 stays 3, 0 - 21
// gives 19, and 7 + 2000001 gives 8, since 2000001 leaves 1.
TEST_F(ObjectsTest, SelectionWrapsRoundTheTwentyItems) {
    struct Step {
        int from, step, to;
    };
    const Step steps[] = {{0, -1, 19}, {19, 1, 0},   {5, 1, 6},      {5, -1, 4},
                          {3, 40, 3},  {0, -21, 19}, {7, 2000001, 8}};
    for (const Step& s : steps) {
        gs.world.objects.debugSelection = s.from;
        moveDebugItemSelection(gs.world, s.step);
        EXPECT_EQ(gs.world.objects.debugSelection, s.to) << s.from << " by " << s.step;
    }
}

TEST_F(ObjectsTest, LeftClickPlacesTheSelectedItem) {
    size_t platforms = gs.world.round.course.platforms.size();
    // A Cloud becomes a 100 by 20 platform centred on the click's x, with its top 10 px above the
    // click: (500, 300) gives left 450 and top 290.
    gs.world.objects.debugSelection = kPlacedCloud;
    placeDebugItem(gs.world, {500.f, 300.f});
    ASSERT_EQ(gs.world.round.course.platforms.size(), platforms + 1);
    EXPECT_EQ(gs.world.round.course.platforms.back(), sf::FloatRect(450.f, 290.f, 100.f, 20.f));

    // A Bomb starts at the click with no fall speed.
    gs.world.objects.debugSelection = kPlacedBomb;
    placeDebugItem(gs.world, {600.f, 200.f});
    ASSERT_EQ(gs.world.objects.bombs.size(), 1u);
    EXPECT_EQ(gs.world.objects.bombs[0].position, sf::Vector2f(600.f, 200.f));
    EXPECT_EQ(gs.world.objects.bombs[0].fallSpeed, 0.f);

    // Each other kind is stored with its kind and the exact click. y is set to the kind so each
    // entry differs.
    for (int kind : {1, 3, 4, 9, 12, 17}) {
        gs.world.objects.debugSelection = kind;
        placeDebugItem(gs.world, {700.f, float(kind)});
        ASSERT_FALSE(gs.world.objects.placed.empty());
        EXPECT_EQ(gs.world.objects.placed.back().kind, kind);
        EXPECT_EQ(gs.world.objects.placed.back().position, sf::Vector2f(700.f, float(kind)));
    }
}

// With Red Secret Stone (5) selected, a NaN or infinite coordinate adds nothing.
TEST_F(ObjectsTest, ClicksOutsideTheCourseNumbersAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    gs.world.objects.debugSelection = 5;
    placeDebugItem(gs.world, {nan, 100.f});
    placeDebugItem(gs.world, {100.f, inf});
    EXPECT_TRUE(gs.world.objects.placed.empty());
}

// A click at (1500, 150), away from the platform, both placed objects and the bomb, leaves every
// list as it was.
TEST_F(ObjectsTest, RightClickOnEmptySkyRemovesNothing) {
    gs.world.round.course.platforms = {makePlatform(1000.f, 400.f, 100.f, 20.f)};
    gs.world.objects.placed = {{1, {300.f, 520.f}}, {7, {600.f, 200.f}}};
    gs.world.objects.bombs = {{{2000.f, 100.f}, 0.f}};
    removeDebugItem(gs.world, {1500.f, 150.f});
    EXPECT_EQ(gs.world.round.course.platforms.size(), 1u);
    EXPECT_EQ(gs.world.objects.placed.size(), 2u);
    EXPECT_EQ(gs.world.objects.bombs.size(), 1u);
}

// From the click (600, 200), kind 4 is 10 px away, kind 7 is 30 px and kind 9 is 100 px. Each
// click removes only the nearest placed object within 40, so kind 4 goes first and then kind 7.
// The platform under the click (560 to 660 by 195 to 215) survives until no object is within 40.
TEST_F(ObjectsTest, RightClickRemovesTheNearestPlacedObjectWithin40) {
    gs.world.round.course.platforms = {makePlatform(560.f, 195.f, 100.f, 20.f)};
    gs.world.objects.placed = {{7, {630.f, 200.f}}, {4, {610.f, 200.f}}, {9, {700.f, 200.f}}};
    removeDebugItem(gs.world, {600.f, 200.f});
    ASSERT_EQ(gs.world.objects.placed.size(), 2u);
    EXPECT_EQ(gs.world.objects.placed[0].kind, 7);
    EXPECT_EQ(gs.world.objects.placed[1].kind, 9);
    EXPECT_EQ(gs.world.round.course.platforms.size(), 1u);  // an object was there, so the platform stays
    removeDebugItem(gs.world, {600.f, 200.f});
    ASSERT_EQ(gs.world.objects.placed.size(), 1u);
    EXPECT_EQ(gs.world.objects.placed[0].kind, 9);
    // 100 px away: not an object any more, so the platform under the mouse goes.
    removeDebugItem(gs.world, {600.f, 200.f});
    EXPECT_EQ(gs.world.objects.placed.size(), 1u);
    EXPECT_TRUE(gs.world.round.course.platforms.empty());
}

// The box widens the platform by 10 px left and right, 15 px above and 10 px below. Each click
// sits just inside or just outside one edge.
TEST_F(ObjectsTest, PlatformRemovalBoxIsWidened) {
    // Platform 1000 ... 1100 x 400 ... 420: the box is 990 ... 1110 x 385 ... 430.
    struct Click {
        sf::Vector2f at;
        bool removes;
    };
    const Click clicks[] = {{{995.f, 388.f}, true},   {{989.f, 400.f}, false},  {{1109.f, 429.f}, true},
                            {{1111.f, 410.f}, false}, {{1050.f, 384.f}, false}, {{1050.f, 431.f}, false}};
    for (const Click& c : clicks) {
        gs.world.round.course.platforms = {makePlatform(1000.f, 400.f, 100.f, 20.f)};
        removeDebugItem(gs.world, c.at);
        EXPECT_EQ(gs.world.round.course.platforms.empty(), c.removes) << c.at.x << ", " << c.at.y;
    }
}

// Both platforms contain (1050, 410). Only the first in list order, at left 1000, is removed.
TEST_F(ObjectsTest, OnlyTheFirstOfOverlappingPlatformsGoes) {
    gs.world.round.course.platforms = {makePlatform(1000.f, 400.f, 100.f, 20.f),
                                 makePlatform(1020.f, 405.f, 100.f, 20.f)};
    removeDebugItem(gs.world, {1050.f, 410.f});
    ASSERT_EQ(gs.world.round.course.platforms.size(), 1u);
    EXPECT_EQ(gs.world.round.course.platforms[0].left, 1020.f);
}

}  // namespace
