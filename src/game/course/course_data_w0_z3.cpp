// Molten Summit: lava basins crossed on platforms while the molten floor
// swells and jets throw fireballs; the act's portal crowns a staircase over
// the second basin.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // There are three sunken stretches. Two basins, from 1201 to 1700 and from 2151 to 2700, have
    // floors at 600, and a pit from 3601 to 3789 drops to kPitFloor.
    c.groundLine = {{0, 520},    {400, 520},  {600, 470},  {900, 470},  {1000, 520}, {1200, 520},
                    {1201, 600}, {1700, 600}, {1701, 520}, {2150, 520}, {2151, 600}, {2700, 600},
                    {2701, 520}, {3000, 520}, {3200, 460}, {3400, 460}, {3401, 520}, {3600, 520},
                    {3601, 900}, {3789, 900}, {3790, 520}, {4000, 520}, {4400, 520}, {4800, 520}};
    // Three low platforms cross each basin. The next three climb over the second basin from y 345
    // through 270 to the 130-wide top at 135, which carries the portal.
    c.platforms = {makePlatform(1250, 450, 100, 20), makePlatform(1410, 420, 100, 20),
                   makePlatform(1570, 450, 100, 20), makePlatform(2200, 450, 100, 20),
                   makePlatform(2370, 420, 100, 20), makePlatform(2550, 450, 100, 20),
                   makePlatform(2250, 345, 100, 20), makePlatform(2400, 270, 100, 20),
                   makePlatform(2145, 135, 130, 20)};
    // The cloud's base y, 200, lies between the staircase tops at 270 and 135, and it moves on y
    // only.
    c.movingClouds = {makeMovingCloud({2300, 200}, {0, 25}, 3.0f, 100)};
    c.hazards = {{700, 470, 0}, {1900, 520, 1.0f}, {3300, 460, 2.0f}};
    // Each lift spans one basin's inner points. firstLevel 616 is 16 past the floor at 600, and
    // the periods, 6.5 and 7.5, differ.
    c.lifts = {{1201, 1700, 616, 530, 6.5f}, {2151, 2700, 616, 530, 7.5f}};
    c.spikes = {{800, 470}};
    // The jets stand on the basin floors at y 600. The two in the first basin share a period of
    // 3.0, with phases 0 and 1.5, half a period apart.
    c.jets = {{1350, 600, 3.0f, 0}, {1550, 600, 3.0f, 1.5f}, {2460, 600, 3.2f, 0.8f}};
    c.goal = {4700, 472};
    c.hasPortal = true;
    // The portal's x, 2210, is the centre of the top platform (2145 + 130 / 2). Its y values, 97
    // and 110, are 38 and 25 above that platform's top at 135.
    c.portalPosition = {2210, 97};
    c.portalReturn = {2210, 110};
    return c;
}

Course miniBoss() {
    Course c;
    // The basins run from 601 to 1100 and from 2301 to 2850 with floors at 600, and the flat
    // hilltop at 460 runs from 1600 to 1800.
    c.groundLine = {{0, 520},    {600, 520},  {601, 600},  {1100, 600}, {1101, 520}, {1400, 520},
                    {1600, 460}, {1800, 460}, {2000, 520}, {2300, 520}, {2301, 600}, {2850, 600},
                    {2851, 520}, {3100, 520}, {3300, 490}, {3500, 520}, {4000, 520}, {4800, 520}};
    c.platforms = {makePlatform(650, 450, 100, 20),  makePlatform(810, 420, 100, 20),
                   makePlatform(970, 450, 100, 20),  makePlatform(1650, 370, 100, 20),
                   makePlatform(2350, 450, 100, 20), makePlatform(2520, 420, 100, 20),
                   makePlatform(2690, 450, 100, 20)};
    // The base x, 2575, is the middle of the second basin, and the cloud moves on x only, with an
    // amplitude of 180.
    c.movingClouds = {makeMovingCloud({2575, 480}, {180, 0}, 4.0f, 100)};
    c.hazards = {{1300, 520, 0}, {1700, 460, 1.0f}, {3000, 520, 2.0f}};
    c.lifts = {{601, 1100, 616, 530, 6}, {2301, 2850, 616, 530, 7}};
    c.spikes = {{3300, 490}};
    // The jets in the second basin share a period of 3.0, with phases 1.0 and 2.0.
    c.jets = {{780, 600, 3.0f, 0}, {2450, 600, 3.0f, 1.0f}, {2700, 600, 3.0f, 2.0f}};
    return c;
}

Course boss() {
    Course c;
    // The basins from 1201 to 1750 and from 2501 to 3000 lie at 600, with the pit from 2001 to
    // 2199 between them.
    c.groundLine = {{0, 520},    {450, 520},  {650, 470},  {900, 470},  {1000, 520}, {1200, 520},
                    {1201, 600}, {1750, 600}, {1751, 520}, {2000, 520}, {2001, 900}, {2199, 900},
                    {2200, 520}, {2500, 520}, {2501, 600}, {3000, 600}, {3001, 520}, {3200, 520},
                    {3400, 470}, {3600, 520}, {4200, 520}, {5000, 520}};
    c.platforms = {makePlatform(750, 370, 100, 20),  makePlatform(1250, 450, 100, 20),
                   makePlatform(1420, 420, 100, 20), makePlatform(1600, 450, 100, 20),
                   makePlatform(2550, 450, 100, 20), makePlatform(2710, 420, 100, 20),
                   makePlatform(2870, 450, 100, 20), makePlatform(3350, 385, 100, 20)};
    c.movingClouds = {makeMovingCloud({2100, 480}, {0, 40}, 2.6f, 100),
                      makeMovingCloud({2750, 470}, {150, 0}, 4.2f, 100)};
    c.hazards = {{350, 520, 0}, {2350, 520, 1.2f}, {3300, 495, 2.1f}};
    c.lifts = {{1201, 1750, 616, 530, 6.5f}, {2501, 3000, 616, 530, 5.5f}};
    c.spikes = {{800, 470}, {3500, 495}};
    // Each basin holds two jets with a period of 3.0. Their phases are 0 and 1.5 in the first
    // basin, and 0.7 and 2.2 in the second.
    c.jets = {{1350, 600, 3.0f, 0}, {1550, 600, 3.0f, 1.5f}, {2650, 600, 3.0f, 0.7f},
              {2850, 600, 3.0f, 2.2f}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value gives the boss.
Course moltenSummitCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
