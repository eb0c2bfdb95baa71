// The play-through check must itself catch courses that cannot be finished.
#include <gtest/gtest.h>

#include "game/course/course_reach.h"
#include "game/course/course_table.h"

namespace {

const sf::Vector2f kFarGoal{2800.f, 472.f};

// Flat ground from 0 to 3000 at 520 with a pit from x to x + width.
Course pitCourse(float x, float width) {
    Course c;
    c.groundLine = {{0, 520}, {x, 520}, {x + 1, 900}, {x + width - 1, 900}, {x + width, 520}, {3000, 520}};
    return c;
}

// Flat ground with a one-pixel wall rising by height at x = 1000.
Course wallCourse(float height) {
    Course c;
    c.groundLine = {{0, 520}, {1000, 520}, {1001, 520 - height}, {3000, 520 - height}};
    return c;
}

TEST(CourseReachCheck, PitsUpToARunningJumpAreCleared) {
    for (float width : {120.f, 190.f, 220.f}) {
        EXPECT_TRUE(checkReach(pitCourse(1000, width), kFarGoal).reachedTarget) << width;
    }
    for (float width : {250.f, 320.f}) {
        EXPECT_FALSE(checkReach(pitCourse(1000, width), kFarGoal).reachedTarget) << width;
    }
}

TEST(CourseReachCheck, WallsUpToAJumpAreClimbed) {
    for (float height : {14.f, 60.f, 95.f}) {
        EXPECT_TRUE(checkReach(wallCourse(height), {2800, 472 - height}).reachedTarget) << height;
    }
    for (float height : {125.f, 160.f}) {
        EXPECT_FALSE(checkReach(wallCourse(height), {2800, 472 - height}).reachedTarget) << height;
    }
}

TEST(CourseReachCheck, SteepHillsAreJumpedUnlessTooHigh) {
    Course c;
    // A hill rising 100 px along a slope of 1 px up per 1.2 px across.
    c.groundLine = {{0, 520}, {1000, 520}, {1120, 420}, {1260, 420}, {1380, 520}, {3000, 520}};
    EXPECT_TRUE(checkReach(c, kFarGoal).reachedTarget);
    // Ground too steep to stand on, rising higher than a jump.
    c.groundLine = {{0, 520}, {1000, 520}, {1080, 390}, {1200, 390}, {1300, 520}, {3000, 520}};
    EXPECT_FALSE(checkReach(c, kFarGoal).reachedTarget);
}

TEST(CourseReachCheck, WidePitsNeedABridge) {
    Course c = pitCourse(1000, 380);
    EXPECT_FALSE(checkReach(c, kFarGoal).reachedTarget);

    Course clouds = c;
    clouds.platforms = {makePlatform(1045, 470, 100, 20), makePlatform(1208, 450, 100, 20)};
    EXPECT_TRUE(checkReach(clouds, kFarGoal).reachedTarget);

    Course moving = c;
    moving.movingClouds = {makeMovingCloud({1190, 510}, {120, 0}, 3.4f, 110)};
    EXPECT_TRUE(checkReach(moving, kFarGoal).reachedTarget);

    Course spring = c;
    spring.springs = {{960, 520}};
    EXPECT_TRUE(checkReach(spring, kFarGoal).reachedTarget);
}

TEST(CourseReachCheck, MoltenFloorIsNotAWay) {
    Course c;
    c.groundLine = {{0, 520}, {1000, 520}, {1001, 580}, {1500, 580}, {1501, 520}, {3000, 520}};
    c.lifts = {{1001, 1500, 596, 530, 6}};
    EXPECT_FALSE(checkReach(c, kFarGoal).reachedTarget);
    c.platforms = {makePlatform(1050, 450, 100, 20), makePlatform(1210, 420, 100, 20),
                   makePlatform(1370, 450, 100, 20)};
    EXPECT_TRUE(checkReach(c, kFarGoal).reachedTarget);
}

// Taking out one step of the first act's staircase strands the player.
TEST(CourseReachCheck, MissingStairStepsAreFound) {
    Course act = handPlacedCourse(0, 0, 1);
    ASSERT_TRUE(checkReach(act, act.goal).reachedPortal);

    Course noTopStep = act;
    noTopStep.platforms.erase(noTopStep.platforms.begin() + 3);  // (1650, 145)
    ReachResult r = checkReach(noTopStep, noTopStep.goal);
    EXPECT_TRUE(r.reachedTarget) << r.describe();
    EXPECT_FALSE(r.reachedPortal) << r.describe();

    Course noFirstStep = act;
    noFirstStep.platforms.erase(noFirstStep.platforms.begin());  // (1890, 435) below the raised block
    r = checkReach(noFirstStep, noFirstStep.goal);
    EXPECT_FALSE(r.reachedTarget) << r.describe();
    EXPECT_LT(r.farthestX, 2060.f);
}

TEST(CourseReachCheck, StartMustStandOnGround) {
    Course c = pitCourse(60, 100);
    EXPECT_FALSE(checkReach(c, kFarGoal).startOnGround);
    EXPECT_TRUE(checkReach(pitCourse(1000, 100), kFarGoal).startOnGround);
}

}  // namespace
