// Shadow Citadel: Starlight Heights' climb rebuilt as the citadel's ramparts,
// the hills a little steeper and the cloud crossings a little wider.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // Three pits drop to 900: 1100–1300, 2700–3050 and 3550–3750.
    c.groundLine = {{0, 520},    {300, 520},  {550, 485},  {900, 520},  {1100, 520}, {1101, 900},
                    {1299, 900}, {1300, 520}, {1500, 475}, {1700, 415}, {1900, 380}, {2150, 380},
                    {2350, 425}, {2550, 475}, {2700, 475}, {2701, 900}, {3049, 900}, {3050, 475},
                    {3250, 495}, {3400, 520}, {3550, 520}, {3551, 900}, {3749, 900}, {3750, 520},
                    {3900, 520}, {4200, 520}, {4500, 520}, {5000, 520}};
    // These climb left off the 380 plateau from 305 up to 120; the top one, 130 wide from 1980, is
    // centred on the portal's x of 2045.
    c.platforms = {makePlatform(2180, 305, 100, 20), makePlatform(2290, 230, 100, 20),
                   makePlatform(2150, 160, 100, 20), makePlatform(1980, 120, 130, 20)};
    // The first cloud's base is the middle of the 1100–1300 pit. The last two have opposite
    // vertical amplitudes, so one sinks as the other rises over the 2700–3050 pit.
    c.movingClouds = {makeMovingCloud({1200, 470}, {60, 0}, 3.0f, 100),
                      makeMovingCloud({2450, 330}, {100, 0}, 4.0f, 100),
                      makeMovingCloud({2790, 435}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({2960, 435}, {0, -40}, 2.8f, 100)};
    c.springs = {{3450, 520}};
    // Both heights lie on the ground line: 500 at x 700 between (550, 485) and (900, 520), and 490
    // at x 3200 between (3050, 475) and (3250, 495).
    c.hazards = {{700, 500, 0}, {3200, 490, 1.5f}};
    c.spikes = {{1600, 445}, {2450, 450}};
    c.goal = {4900, 472};
    c.hasPortal = true;
    c.portalPosition = {2045, 82};
    c.portalReturn = {2045, 95};
    return c;
}

Course miniBoss() {
    Course c;
    c.groundLine = {{0, 520},    {350, 520},  {600, 475},  {850, 520},  {1000, 520}, {1001, 900},
                    {1349, 900}, {1350, 520}, {1550, 465}, {1750, 435}, {1950, 435}, {2150, 475},
                    {2300, 475}, {2301, 900}, {2499, 900}, {2500, 475}, {2700, 520}, {2900, 520},
                    {2901, 900}, {3299, 900}, {3300, 520}, {3500, 495}, {3700, 520}, {4200, 520},
                    {5000, 520}};
    c.platforms = {makePlatform(2960, 330, 110, 20), makePlatform(3110, 290, 110, 20),
                   makePlatform(3260, 330, 110, 20)};
    // The paired clouds at 1090 and 1260 sit 85 either side of the 1000–1350 pit's middle and move
    // opposite ways.
    c.movingClouds = {makeMovingCloud({1090, 470}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({1260, 470}, {0, -40}, 2.8f, 100),
                      makeMovingCloud({2400, 435}, {50, 0}, 3.0f, 100),
                      makeMovingCloud({3100, 470}, {130, 0}, 3.8f, 110)};
    // The spring stands 50 px before the 2900–3300 pit, whose middle is the sideways cloud's base
    // x of 3100.
    c.springs = {{2850, 520}};
    c.hazards = {{700, 493, 0}, {3600, 507.5f, 1.5f}};
    c.spikes = {{1850, 435}};
    return c;
}

Course boss() {
    Course c;
    c.groundLine = {{0, 520},    {350, 520},  {550, 465},  {850, 465},  {1050, 520}, {1150, 520},
                    {1151, 900}, {1489, 900}, {1490, 520}, {1690, 475}, {1890, 435}, {2090, 415},
                    {2290, 455}, {2440, 475}, {2441, 900}, {2629, 900}, {2630, 475}, {2830, 520},
                    {3030, 520}, {3031, 900}, {3389, 900}, {3390, 520}, {3600, 495}, {3800, 520},
                    {4000, 520}, {4400, 520}, {5200, 520}};
    c.platforms = {makePlatform(3010, 300, 110, 20), makePlatform(3240, 300, 110, 20)};
    c.movingClouds = {makeMovingCloud({1235, 470}, {0, 45}, 2.6f, 100),
                      makeMovingCloud({1400, 470}, {0, -45}, 2.6f, 100),
                      makeMovingCloud({2140, 300}, {0, 50}, 3.0f, 100),
                      makeMovingCloud({3210, 470}, {110, 0}, 3.4f, 110)};
    c.dashPanels = {{4000, 520, 1}};
    c.springs = {{2930, 520}};
    c.hazards = {{700, 465, 0}, {1990, 425, 1.5f}};
    // 507.5 is halfway between (3600, 495) and (3800, 520).
    c.spikes = {{2190, 435}, {3700, 507.5f}};
    return c;
}

}  // namespace

Course shadowCitadelCourse(int round) {
    // Any round other than 1 or 2 gives the boss course.
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
