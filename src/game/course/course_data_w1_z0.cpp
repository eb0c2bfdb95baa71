// Crimson Canyon: Paradise Valley's layout worn rougher by the canyon, with
// the block and the portal staircase further along and a spike in the dip.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // The block from 2220 to 2390 has a flat top at 375, 140 above the 515 around it. courseLength
    // gives 4600.
    c.groundLine = {{0, 520},    {300, 520},  {450, 500},  {650, 505},  {850, 495},  {1100, 500},
                    {1300, 475}, {1500, 440}, {1650, 430}, {1750, 460}, {1850, 500}, {2030, 515},
                    {2220, 515}, {2270, 375}, {2340, 375}, {2390, 515}, {2500, 505}, {2650, 500},
                    {2720, 540}, {2800, 540}, {2870, 510}, {3000, 490}, {3150, 465}, {3300, 460},
                    {3450, 495}, {3600, 550}, {3750, 545}, {3900, 530}, {4000, 520}, {4100, 520},
                    {4300, 520}, {4600, 520}};
    // The staircase tops fall in y from 450 through 300, 230 and 160 to 95. The last platform, 130
    // wide, carries the portal.
    c.platforms = {makePlatform(2100, 450, 100, 20), makePlatform(2140, 300, 100, 20),
                   makePlatform(2000, 230, 100, 20), makePlatform(1860, 160, 100, 20),
                   makePlatform(1690, 95, 130, 20)};
    // The spike sits on the dip floor at 540, which runs from 2720 to 2800.
    c.spikes = {{2760, 540}};
    c.goal = {4480, 472};
    c.hasPortal = true;
    // The portal's x, 1755, is the centre of the top platform (1690 + 130 / 2). Its y values, 57
    // and 70, are 38 and 25 above that platform's top at 95.
    c.portalPosition = {1755, 57};
    c.portalReturn = {1755, 70};
    return c;
}

Course miniBoss() {
    Course c;
    // The pits run from 1051 to 1299 and from 2651 to 2949.
    c.groundLine = {{0, 520},    {300, 520},  {550, 495},  {800, 520},  {1050, 520}, {1051, 900},
                    {1299, 900}, {1300, 520}, {1500, 520}, {1650, 465}, {1750, 445}, {1850, 445},
                    {2000, 480}, {2350, 520}, {2650, 520}, {2651, 900}, {2949, 900}, {2950, 520},
                    {3150, 520}, {3300, 485}, {3500, 485}, {3650, 515}, {3800, 520}, {4200, 520},
                    {4800, 520}};
    c.platforms = {makePlatform(560, 405, 100, 20), makePlatform(2550, 300, 110, 20),
                   makePlatform(2750, 250, 110, 20), makePlatform(2950, 300, 110, 20)};
    // The first cloud's base x, 1175, is the middle of the first pit, and that cloud moves on x
    // only.
    c.movingClouds = {makeMovingCloud({1175, 470}, {70, 0}, 3.3f, 100),
                      makeMovingCloud({2740, 470}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({2860, 470}, {0, -40}, 2.8f, 100)};
    c.springs = {{2500, 520}};
    c.spikes = {{1800, 445}, {3400, 485}};
    return c;
}

Course boss() {
    Course c;
    // The pits run from 1301 to 1549, 2701 to 3049, and 3801 to 3969.
    c.groundLine = {{0, 520},    {350, 520},  {500, 495},  {700, 470},  {850, 470},  {1100, 515},
                    {1300, 520}, {1301, 900}, {1549, 900}, {1550, 520}, {1800, 520}, {1950, 465},
                    {2100, 430}, {2250, 430}, {2400, 475}, {2550, 520}, {2700, 520}, {2701, 900},
                    {3049, 900}, {3050, 520}, {3200, 520}, {3350, 490}, {3500, 490}, {3650, 520},
                    {3800, 520}, {3801, 900}, {3969, 900}, {3970, 520}, {4300, 520}, {5000, 520}};
    c.platforms = {makePlatform(600, 390, 100, 20), makePlatform(2700, 290, 110, 20),
                   makePlatform(2880, 240, 110, 20), makePlatform(3060, 290, 110, 20)};
    // The first cloud's base x, 1425, is the middle of the first pit. The other two share a period
    // of 2.6 and have opposite y amplitudes.
    c.movingClouds = {makeMovingCloud({1425, 470}, {75, 0}, 3.1f, 100),
                      makeMovingCloud({2790, 470}, {0, 45}, 2.6f, 100),
                      makeMovingCloud({2960, 470}, {0, -45}, 2.6f, 100)};
    c.springs = {{2650, 520}};
    c.spikes = {{2175, 430}, {3425, 490}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value gives the boss.
Course crimsonCanyonCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
