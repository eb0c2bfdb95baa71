// Frozen Depths: Ocean's Grace's seabed under colder, deeper water, its
// trenches a little deeper and its sinkholes a little further on.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // The drop from (1150, 520) to (1151, 900) and the climb at 1339–1340 cut a 190-wide pit. Its
    // floor is below the reach check's fall limit of y 700, so entering it fails a run.
    c.groundLine = {{0, 520},    {300, 520},  {500, 550},  {750, 565},  {900, 540},  {1050, 520},
                    {1150, 520}, {1151, 900}, {1339, 900}, {1340, 520}, {1600, 520}, {1800, 485},
                    {2050, 485}, {2250, 520}, {2550, 555}, {2850, 555}, {3050, 520}, {3250, 495},
                    {3450, 520}, {3600, 520}, {4000, 520}, {4800, 520}};
    // These climb from near the spring at 1560 toward the portal; the top one, 130 wide from 1785,
    // is centred on the portal's x of 1850.
    c.platforms = {makePlatform(880, 455, 100, 20),  makePlatform(1600, 235, 100, 20),
                   makePlatform(1700, 155, 100, 20), makePlatform(1785, 75, 130, 20),
                   makePlatform(2800, 440, 110, 20)};
    c.movingClouds = {makeMovingCloud({2700, 460}, {0, 50}, 3.2f, 110)};
    c.dashPanels = {{3650, 520, 1}};
    c.springs = {{1560, 520}};
    // 559 is the ground line at x 650 between (500, 550) and (750, 565), and 507.5 is the midpoint
    // of (3250, 495)–(3450, 520), so both hazards rest on slopes.
    c.hazards = {{650, 559, 0}, {1850, 485, 1.0f}, {2600, 555, 0.5f}, {3350, 507.5f, 1.8f}};
    c.spikes = {{2000, 485}, {2700, 555}};
    c.waterLevel = 210;
    c.airVents = {{250, 520}, {1100, 520}, {2800, 555}, {3550, 520}};
    c.goal = {4700, 472};
    c.hasPortal = true;
    c.portalPosition = {1850, 37};
    // The return point is 13 px below the portal, as in the other course files.
    c.portalReturn = {1850, 50};
    return c;
}

Course miniBoss() {
    Course c;
    c.groundLine = {{0, 520},    {350, 520},  {550, 445},  {950, 445},  {1150, 520}, {1450, 565},
                    {1850, 565}, {2050, 520}, {2051, 900}, {2239, 900}, {2240, 520}, {2440, 445},
                    {2840, 445}, {3040, 520}, {3340, 560}, {3640, 520}, {4200, 520}, {4800, 520}};
    c.platforms = {makePlatform(1600, 465, 100, 20), makePlatform(2660, 345, 100, 20),
                   makePlatform(3400, 460, 100, 20)};
    // The cloud's base x of 2145 is the middle of the 2050–2240 pit.
    c.movingClouds = {makeMovingCloud({2145, 470}, {50, 0}, 3.0f, 100)};
    c.dashPanels = {{3680, 520, 1}};
    c.springs = {{1750, 565}};
    c.hazards = {{750, 445, 0}, {1650, 565, 1.2f}, {2640, 445, 0.8f}, {3340, 560, 0.4f}};
    c.spikes = {{2790, 445}};
    c.waterLevel = 430;
    c.airVents = {{150, 520}, {1150, 520}, {1500, 565}, {1850, 565}, {3800, 520}};
    return c;
}

Course boss() {
    Course c;
    c.groundLine = {{0, 520},    {320, 520},  {470, 565},  {820, 565},  {970, 520},  {1120, 520},
                    {1121, 900}, {1449, 900}, {1450, 520}, {1630, 520}, {1830, 445}, {2230, 445},
                    {2430, 520}, {2630, 565}, {3030, 565}, {3230, 520}, {3231, 900}, {3419, 900},
                    {3420, 520}, {3620, 520}, {4200, 520}, {5000, 520}};
    c.platforms = {makePlatform(1930, 345, 100, 20), makePlatform(2780, 465, 100, 20),
                   makePlatform(3800, 420, 100, 20)};
    // Each base x is its pit's middle: 1285 for 1120–1450 and 3325 for 3230–3420.
    c.movingClouds = {makeMovingCloud({1285, 480}, {95, 0}, 3.4f, 110),
                      makeMovingCloud({3325, 480}, {0, 40}, 2.8f, 100)};
    c.dashPanels = {{3680, 520, 1}};
    // 542.5 is halfway down the slope from (2430, 520) to (2630, 565).
    c.springs = {{2530, 542.5f}};
    c.hazards = {{650, 565, 0}, {2030, 445, 0.9f}, {2830, 565, 1.8f}, {3520, 520, 0.4f}};
    c.spikes = {{2130, 445}, {2930, 565}};
    c.waterLevel = 370;
    c.airVents = {{200, 520}, {600, 565}, {1050, 520}, {1550, 520},
                  {2730, 565}, {3030, 565}, {3750, 520}};
    return c;
}

}  // namespace

Course frozenDepthsCourse(int round) {
    // Round 1 gives the act and round 2 the mini-boss; every other value, zero and negatives
    // included, gives the boss course.
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
