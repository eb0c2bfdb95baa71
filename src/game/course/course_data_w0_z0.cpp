// Paradise Valley: open land. A gentle valley with a raised block and the
// portal staircase, then two boss rounds over cloud-bridged pits.
#include "game/course/course_data.h"

namespace {

// The ground x values rise from 0 to 4600, so courseLength gives 4600. The block from 2010 to 2180
// climbs from 515 to a flat top at 360, and halfway up its left side, at x 2035, the height is 515
// + (360 - 515) * 0.5 = 437.5.
Course act() {
    Course c;
    c.groundLine = {{0, 520},    {300, 520},  {420, 508},  {520, 520},  {650, 505},  {800, 512},
                    {950, 495},  {1100, 500}, {1250, 480}, {1400, 455}, {1520, 430}, {1620, 430},
                    {1720, 470}, {1820, 515}, {2010, 515}, {2060, 360}, {2130, 360}, {2180, 515},
                    {2300, 505}, {2400, 512}, {2500, 500}, {2600, 510}, {2660, 512}, {2720, 545},
                    {2800, 545}, {2860, 512}, {2950, 495}, {3100, 470}, {3250, 460}, {3400, 490},
                    {3550, 560}, {3700, 555}, {3850, 535}, {4000, 525}, {4300, 520}, {4600, 520}};
    // These platforms form the staircase. Their tops fall in y from 435 through 285, 215 and 145
    // to 80, and the last one is the widest at 130.
    c.platforms = {makePlatform(1890, 435, 100, 20), makePlatform(1930, 285, 100, 20),
                   makePlatform(1790, 215, 100, 20), makePlatform(1650, 145, 100, 20),
                   makePlatform(1480, 80, 130, 20)};
    // The goal sits 48 above the flat ground at 520 that runs from 4300 to 4600.
    c.goal = {4480, 472};
    c.hasPortal = true;
    // The portal's x, 1545, is the centre of the top platform (1480 + 130 / 2). Its y is 38 above
    // that platform's top at 80, and the return point is 25 above it.
    c.portalPosition = {1545, 42};
    c.portalReturn = {1545, 55};
    return c;
}

Course miniBoss() {
    Course c;
    // Pairs of points one pixel apart, such as 1000 and 1001, drop the ground to kPitFloor (900)
    // and back up, giving near-vertical walls. The pits here run from 1001 to 1250 and from 2601
    // to 2900.
    c.groundLine = {{0, 520},    {300, 520},  {450, 505},  {650, 505},  {800, 520},  {1000, 520},
                    {1001, 900}, {1250, 900}, {1251, 520}, {1450, 520}, {1600, 470}, {1700, 450},
                    {1800, 450}, {1950, 480}, {2100, 500}, {2300, 520}, {2600, 520}, {2601, 900},
                    {2900, 900}, {2901, 520}, {3100, 520}, {3250, 490}, {3300, 480}, {3450, 480},
                    {3600, 510}, {3750, 520}, {4200, 520}, {4800, 520}};
    c.platforms = {makePlatform(500, 390, 100, 20), makePlatform(2500, 300, 110, 20),
                   makePlatform(2700, 250, 110, 20), makePlatform(2900, 300, 110, 20)};
    // The first cloud's base x, 1125, lies near the middle of the first pit and moves on x only.
    // The other two share a period of 2.8 and have opposite y amplitudes.
    c.movingClouds = {makeMovingCloud({1125, 470}, {70, 0}, 3.5f, 100),
                      makeMovingCloud({2690, 470}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({2810, 470}, {0, -40}, 2.8f, 100)};
    c.springs = {{2450, 520}};
    c.spikes = {{1750, 450}, {3375, 480}};
    return c;
}

Course boss() {
    Course c;
    // There are three pits here: 1351 to 1599, 2701 to 3049, and 3801 to 3959. courseLength gives
    // 5000.
    c.groundLine = {{0, 520},    {350, 520},  {500, 500},  {700, 480},  {850, 480},  {1000, 500},
                    {1150, 520}, {1350, 520}, {1351, 900}, {1599, 900}, {1600, 520}, {1800, 520},
                    {1950, 470}, {2100, 440}, {2250, 440}, {2400, 480}, {2550, 520}, {2700, 520},
                    {2701, 900}, {3049, 900}, {3050, 520}, {3200, 520}, {3350, 495}, {3500, 495},
                    {3650, 520}, {3800, 520}, {3801, 900}, {3959, 900}, {3960, 520}, {4300, 520},
                    {5000, 520}};
    c.platforms = {makePlatform(600, 380, 100, 20), makePlatform(2700, 290, 110, 20),
                   makePlatform(2880, 240, 110, 20), makePlatform(3060, 290, 110, 20)};
    c.movingClouds = {makeMovingCloud({1475, 470}, {80, 0}, 3.2f, 100),
                      makeMovingCloud({2790, 470}, {0, 45}, 2.6f, 100),
                      makeMovingCloud({2960, 470}, {0, -45}, 2.6f, 100)};
    c.springs = {{2650, 520}};
    // Each spike's y equals the ground height at its x. For example, 440 is the height of the flat
    // rise from 2100 to 2250.
    c.spikes = {{2175, 440}, {3425, 495}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value, 3 included, gives the boss.
// The fight rounds leave goal at its default and hasPortal false.
Course paradiseValleyCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
