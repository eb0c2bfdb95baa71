// Starlight Heights: rolling hills that climb towards the stars, pits crossed
// on bobbing clouds, and springs that throw the player onto high platforms.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // The pits run from 1101 to 1299, 2701 to 3049, and 3551 to 3749. The hill peaks at 380
    // between 1900 and 2150, and courseLength gives 5000.
    c.groundLine = {{0, 520},    {300, 520},  {500, 490},  {700, 490},  {900, 520},  {1100, 520},
                    {1101, 900}, {1299, 900}, {1300, 520}, {1500, 480}, {1700, 420}, {1900, 380},
                    {2150, 380}, {2350, 430}, {2550, 480}, {2700, 480}, {2701, 900}, {3049, 900},
                    {3050, 480}, {3250, 500}, {3400, 520}, {3550, 520}, {3551, 900}, {3749, 900},
                    {3750, 520}, {3900, 520}, {4200, 520}, {4500, 520}, {5000, 520}};
    // The staircase tops fall in y from 305 through 230 and 160 to 120. The last platform, 130
    // wide, carries the portal.
    c.platforms = {makePlatform(2180, 305, 100, 20), makePlatform(2290, 230, 100, 20),
                   makePlatform(2150, 160, 100, 20), makePlatform(1980, 120, 130, 20)};
    // The first cloud's base x, 1200, is the middle of the first pit. The third and fourth clouds
    // sit over the second pit with the same 2.8 period and opposite y amplitudes.
    c.movingClouds = {makeMovingCloud({1200, 470}, {60, 0}, 3.0f, 100),
                      makeMovingCloud({2450, 330}, {100, 0}, 4.0f, 100),
                      makeMovingCloud({2790, 440}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({2960, 440}, {0, -40}, 2.8f, 100)};
    // The spring stands at 520 on the flat ground from 3400 to 3550, just before the third pit.
    c.springs = {{3450, 520}};
    c.hazards = {{600, 490, 0}, {3200, 495, 1.5f}};
    // At 1600, halfway from (1500, 480) to (1700, 420), the height is 450. At 2450, halfway from
    // (2350, 430) to (2550, 480), the height is 455.
    c.spikes = {{1600, 450}, {2450, 455}};
    c.goal = {4900, 472};
    c.hasPortal = true;
    // The portal's x, 2045, is the centre of the top platform (1980 + 130 / 2). Its y values, 82
    // and 95, are 38 and 25 above that platform's top at 120.
    c.portalPosition = {2045, 82};
    c.portalReturn = {2045, 95};
    return c;
}

Course miniBoss() {
    Course c;
    // The pits run from 1001 to 1349, 2301 to 2499, and 2901 to 3299.
    c.groundLine = {{0, 520},    {300, 520},  {500, 480},  {700, 480},  {900, 520},  {1000, 520},
                    {1001, 900}, {1349, 900}, {1350, 520}, {1550, 470}, {1750, 440}, {1950, 440},
                    {2150, 480}, {2300, 480}, {2301, 900}, {2499, 900}, {2500, 480}, {2700, 520},
                    {2900, 520}, {2901, 900}, {3299, 900}, {3300, 520}, {3500, 500}, {3700, 520},
                    {4200, 520}, {5000, 520}};
    // The three platforms sit over the last pit, from 2901 to 3299, with the middle one 40 higher.
    c.platforms = {makePlatform(2960, 330, 110, 20), makePlatform(3110, 290, 110, 20),
                   makePlatform(3260, 330, 110, 20)};
    c.movingClouds = {makeMovingCloud({1090, 470}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({1260, 470}, {0, -40}, 2.8f, 100),
                      makeMovingCloud({2400, 440}, {50, 0}, 3.0f, 100),
                      makeMovingCloud({3100, 470}, {130, 0}, 3.8f, 110)};
    c.springs = {{2850, 520}};
    c.hazards = {{600, 480, 0}, {3600, 510, 1.5f}};
    c.spikes = {{1850, 440}};
    return c;
}

Course boss() {
    Course c;
    c.groundLine = {{0, 520},    {300, 520},  {500, 470},  {800, 470},  {1000, 520}, {1100, 520},
                    {1101, 900}, {1449, 900}, {1450, 520}, {1650, 480}, {1850, 440}, {2050, 420},
                    {2250, 460}, {2400, 480}, {2401, 900}, {2599, 900}, {2600, 480}, {2800, 520},
                    {3000, 520}, {3001, 900}, {3379, 900}, {3380, 520}, {3600, 500}, {3800, 520},
                    {4000, 520}, {4400, 520}, {5200, 520}};
    // Both platforms lie over the pit from 3001 to 3379, at the same height of 300.
    c.platforms = {makePlatform(2980, 300, 110, 20), makePlatform(3220, 300, 110, 20)};
    c.movingClouds = {makeMovingCloud({1190, 470}, {0, 45}, 2.6f, 100),
                      makeMovingCloud({1360, 470}, {0, -45}, 2.6f, 100),
                      makeMovingCloud({2100, 300}, {0, 50}, 3.0f, 100),
                      makeMovingCloud({3190, 470}, {120, 0}, 3.4f, 110)};
    // The panel faces +1 on the flat ground at 520 from 3800 to 4400.
    c.dashPanels = {{4000, 520, 1}};
    c.springs = {{2900, 520}};
    c.hazards = {{650, 470, 0}, {1950, 430, 1.5f}};
    c.spikes = {{2150, 440}, {3700, 510}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value gives the boss.
Course starlightHeightsCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
