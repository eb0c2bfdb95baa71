// Toxic Mire: Molten Summit's basins of bubbling poison, the second one moved
// past the hill so the portal staircase rises near the end of the act.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // The drops to 600 at 1201–1700 and 2761–3300 make 80-deep basins rather than pits; only
    // 3451–3639 drops to 900.
    c.groundLine = {{0, 520},    {400, 520},  {600, 465},  {900, 465},  {1000, 520}, {1200, 520},
                    {1201, 600}, {1700, 600}, {1701, 520}, {1900, 520}, {2100, 465}, {2300, 465},
                    {2301, 520}, {2760, 520}, {2761, 600}, {3300, 600}, {3301, 520}, {3450, 520},
                    {3451, 900}, {3639, 900}, {3640, 520}, {3900, 520}, {4400, 520}, {4800, 520}};
    // The first six hang 70, 100 and 70 above the 520 ground over each basin, the heights
    // machinePit uses. The last three climb to the 130-wide top one, centred on the portal's x of
    // 2830.
    c.platforms = {makePlatform(1250, 450, 100, 20), makePlatform(1410, 420, 100, 20),
                   makePlatform(1570, 450, 100, 20), makePlatform(2810, 450, 100, 20),
                   makePlatform(2980, 420, 100, 20), makePlatform(3160, 450, 100, 20),
                   makePlatform(2860, 345, 100, 20), makePlatform(3010, 270, 100, 20),
                   makePlatform(2765, 130, 130, 20)};
    c.movingClouds = {makeMovingCloud({2910, 200}, {0, 25}, 3.0f, 100)};
    c.hazards = {{700, 465, 0}, {1800, 520, 1.0f}, {2200, 465, 2.0f}};
    // Each lift spans its basin's x range exactly, with levels 16 below the basin floor and 10
    // below the ground beside it. The reach check fails any body in that span whose y passes 515.
    c.lifts = {{1201, 1700, 616, 530, 6.5f}, {2761, 3300, 616, 530, 7.5f}};
    c.spikes = {{800, 465}};
    // The jets stand on the basin floors at y 600.
    c.jets = {{1350, 600, 3.0f, 0}, {1550, 600, 3.0f, 1.5f}, {3080, 600, 3.2f, 0.8f}};
    c.goal = {4700, 472};
    c.hasPortal = true;
    c.portalPosition = {2830, 92};
    c.portalReturn = {2830, 105};
    return c;
}

Course miniBoss() {
    Course c;
    c.groundLine = {{0, 520},    {550, 520},  {551, 600},  {1050, 600}, {1051, 520}, {1350, 520},
                    {1550, 455}, {1800, 455}, {2000, 520}, {2250, 520}, {2251, 600}, {2800, 600},
                    {2801, 520}, {3050, 520}, {3250, 485}, {3450, 520}, {4000, 520}, {4800, 520}};
    // The first three follow machinePit's layout exactly for a basin starting at 551: 90, 250 and
    // 410 past its s of 510.
    c.platforms = {makePlatform(600, 450, 100, 20),  makePlatform(760, 420, 100, 20),
                   makePlatform(920, 450, 100, 20),  makePlatform(1630, 360, 100, 20),
                   makePlatform(2300, 450, 100, 20), makePlatform(2470, 420, 100, 20),
                   makePlatform(2640, 450, 100, 20)};
    // Base x 2525 is about the middle of the 2251–2800 basin.
    c.movingClouds = {makeMovingCloud({2525, 480}, {180, 0}, 4.0f, 100)};
    c.hazards = {{1250, 520, 0}, {1700, 455, 1.0f}, {2950, 520, 2.0f}};
    c.lifts = {{551, 1050, 616, 530, 6}, {2251, 2800, 616, 530, 7}};
    c.spikes = {{3250, 485}};
    c.jets = {{730, 600, 3.0f, 0}, {2400, 600, 3.0f, 1.0f}, {2650, 600, 3.0f, 2.0f}};
    return c;
}

Course boss() {
    Course c;
    c.groundLine = {{0, 520},    {400, 520},  {600, 465},  {850, 465},  {950, 520},  {1150, 520},
                    {1151, 600}, {1700, 600}, {1701, 520}, {1950, 520}, {1951, 900}, {2139, 900},
                    {2140, 520}, {2450, 520}, {2451, 600}, {2950, 600}, {2951, 520}, {3150, 520},
                    {3350, 465}, {3550, 520}, {4200, 520}, {5000, 520}};
    c.platforms = {makePlatform(700, 370, 100, 20),  makePlatform(1200, 450, 100, 20),
                   makePlatform(1370, 420, 100, 20), makePlatform(1550, 450, 100, 20),
                   makePlatform(2500, 450, 100, 20), makePlatform(2660, 420, 100, 20),
                   makePlatform(2820, 450, 100, 20), makePlatform(3330, 385, 100, 20)};
    // 2045 is the middle of the 1950–2140 pit.
    c.movingClouds = {makeMovingCloud({2045, 480}, {0, 40}, 2.6f, 100),
                      makeMovingCloud({2700, 470}, {150, 0}, 4.2f, 100)};
    // 492.5 is halfway between (3150, 520) and (3350, 465); the spike below uses the same height
    // halfway down the far side, toward (3550, 520).
    c.hazards = {{300, 520, 0}, {2300, 520, 1.2f}, {3250, 492.5f, 2.1f}};
    c.lifts = {{1151, 1700, 616, 530, 6.5f}, {2451, 2950, 616, 530, 5.5f}};
    c.spikes = {{750, 465}, {3450, 492.5f}};
    c.jets = {{1300, 600, 3.0f, 0}, {1500, 600, 3.0f, 1.5f}, {2600, 600, 3.0f, 0.7f},
              {2800, 600, 3.0f, 2.2f}};
    return c;
}

}  // namespace

Course toxicMireCourse(int round) {
    // Any round other than 1 or 2 gives the boss course.
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
