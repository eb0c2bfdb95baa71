// Scarlet Circuit: Virtual Factory's terraces rebuilt a level higher, its
// machine pit cut into a raised deck further along.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // One-pixel steps build the terraces. The pit runs from 1701 to 1999, and the basin from 2581
    // to 3080 sinks to 540 inside a raised deck at 480 that runs from 2201 to 3300.
    c.groundLine = {{0, 520},    {400, 520},  {401, 480},  {800, 480},  {801, 440},  {1200, 440},
                    {1201, 490}, {1450, 490}, {1451, 520}, {1700, 520}, {1701, 900}, {1999, 900},
                    {2000, 520}, {2200, 520}, {2201, 480}, {2580, 480}, {2581, 540}, {3080, 540},
                    {3081, 480}, {3300, 480}, {3301, 520}, {3450, 520}, {3451, 470}, {3800, 470},
                    {3801, 520}, {4800, 520}};
    // Three low platforms cross the basin. The next three climb from y 305 through 225 to the
    // 130-wide top at 160, which carries the portal.
    c.platforms = {makePlatform(950, 350, 100, 20),  makePlatform(2630, 410, 100, 20),
                   makePlatform(2790, 380, 100, 20), makePlatform(2950, 410, 100, 20),
                   makePlatform(2880, 305, 100, 20), makePlatform(2740, 225, 100, 20),
                   makePlatform(2575, 160, 130, 20)};
    // The first cloud's base x, 1850, is the middle of the pit from 1701 to 1999.
    c.movingClouds = {makeMovingCloud({1850, 480}, {90, 0}, 3.0f, 100),
                      makeMovingCloud({2830, 450}, {150, 0}, 4.5f, 100),
                      makeMovingCloud({3600, 350}, {0, 50}, 3.0f, 100)};
    c.dashPanels = {{3850, 520, 1}};
    // The spring's y, 480, is the deck height at 2450.
    c.springs = {{2450, 480}};
    c.hazards = {{600, 480, 0}, {1100, 440, 1.0f}, {3600, 470, 0.5f}};
    // The lift spans the basin's inner points, 2581 to 3080. firstLevel 556 is 16 past the 540
    // floor, and secondLevel is 490.
    c.lifts = {{2581, 3080, 556, 490, 7}};
    c.goal = {4700, 472};
    c.hasPortal = true;
    // The portal's x, 2640, is the centre of the top platform (2575 + 130 / 2). Its y values, 122
    // and 135, are 38 and 25 above that platform's top at 160.
    c.portalPosition = {2640, 122};
    c.portalReturn = {2640, 135};
    return c;
}

Course miniBoss() {
    Course c;
    // The basin from 1251 to 1750 lies at 580, which the lift spans, and the pit runs from 2751 to
    // 2949.
    c.groundLine = {{0, 520},    {450, 520},  {451, 460},  {850, 460},  {851, 520},
                    {1250, 520}, {1251, 580}, {1750, 580}, {1751, 520}, {2050, 520},
                    {2051, 440}, {2450, 440}, {2451, 520}, {2750, 520}, {2751, 900},
                    {2949, 900}, {2950, 520}, {3250, 480}, {3550, 520}, {5000, 520}};
    c.platforms = {makePlatform(1300, 450, 100, 20), makePlatform(1450, 420, 100, 20),
                   makePlatform(1610, 450, 100, 20)};
    c.movingClouds = {makeMovingCloud({2850, 480}, {0, 40}, 2.6f, 110),
                      makeMovingCloud({3650, 400}, {120, 0}, 3.5f, 100)};
    // The first panel's y, 500, is the ground height at 3100, halfway from (2950, 520) to (3250,
    // 480).
    c.dashPanels = {{3100, 500, 1}, {3750, 520, 1}};
    c.hazards = {{650, 460, 0}, {2250, 440, 0.8f}, {3400, 500, 1.6f}};
    c.lifts = {{1251, 1750, 596, 530, 6}};
    return c;
}

Course boss() {
    Course c;
    // The terraces step up to 470 and then 420. Next come a pit from 1301 to 1659 and a basin at
    // 580 from 1951 to 2450.
    c.groundLine = {{0, 520},    {300, 520},  {301, 470},  {650, 470},  {651, 420},  {1000, 420},
                    {1001, 520}, {1300, 520}, {1301, 900}, {1659, 900}, {1660, 520}, {1950, 520},
                    {1951, 580}, {2450, 580}, {2451, 520}, {2750, 520}, {2751, 450}, {3150, 450},
                    {3151, 520}, {3450, 520}, {4200, 520}, {5000, 520}};
    c.platforms = {makePlatform(450, 380, 100, 20),  makePlatform(2000, 450, 100, 20),
                   makePlatform(2150, 420, 100, 20), makePlatform(2310, 450, 100, 20),
                   makePlatform(2700, 300, 110, 20), makePlatform(2850, 240, 110, 20),
                   makePlatform(3000, 300, 110, 20), makePlatform(3250, 430, 100, 20)};
    c.movingClouds = {makeMovingCloud({1400, 480}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({1565, 480}, {0, -40}, 2.8f, 100),
                      makeMovingCloud({2200, 490}, {170, 0}, 4.5f, 100),
                      makeMovingCloud({3700, 420}, {0, 50}, 3.0f, 100)};
    c.dashPanels = {{3200, 520, 1}, {3750, 520, 1}};
    c.springs = {{2650, 520}};
    c.hazards = {{500, 470, 0}, {850, 420, 0.7f}, {1800, 520, 1.4f}, {2950, 450, 0.3f}};
    // The lift spans the basin from 1951 to 2450. firstLevel 596 is 16 past the 580 floor.
    c.lifts = {{1951, 2450, 596, 530, 6}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value gives the boss.
Course scarletCircuitCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
