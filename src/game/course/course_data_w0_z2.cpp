// Ocean's Grace: a sunken seabed of trenches and reefs. The act lies wholly
// under the surface with its portal above it, reached by a spring; the fight
// rounds keep the raised reefs dry and flood the basins between them.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // The only pit runs from 1201 to 1389. Trenches such as the one at 700, at 560, dip without
    // reaching kPitFloor.
    c.groundLine = {{0, 520},    {300, 520},  {450, 545},  {700, 560},  {850, 540},  {1000, 520},
                    {1200, 520}, {1201, 900}, {1389, 900}, {1390, 520}, {1700, 520}, {1900, 480},
                    {2100, 480}, {2300, 520}, {2600, 560}, {2900, 560}, {3100, 520}, {3300, 500},
                    {3500, 520}, {3600, 520}, {4000, 520}, {4800, 520}};
    // The platforms at 1690, 1790 and 1875 rise from y 230 through 150 to 70 beyond the spring at
    // 1650. The last one, 130 wide, carries the portal.
    c.platforms = {makePlatform(900, 430, 100, 20),  makePlatform(1690, 230, 100, 20),
                   makePlatform(1790, 150, 100, 20), makePlatform(1875, 70, 130, 20),
                   makePlatform(2950, 430, 110, 20)};
    c.movingClouds = {makeMovingCloud({2750, 450}, {0, 60}, 3.2f, 110)};
    c.dashPanels = {{3650, 520, 1}};
    c.springs = {{1650, 520}};
    c.hazards = {{1100, 520, 0}, {2000, 480, 1.0f}, {2750, 560, 0.5f}, {3400, 510, 1.8f}};
    // Spike heights come from the ground line. At 1800, halfway from (1700, 520) to (1900, 480),
    // the height is 500.
    c.spikes = {{1800, 500}, {2850, 560}};
    // A waterLevel of 200 is a smaller y than any ground point here, the least being 480. It is
    // larger than the top platforms' 150 and 70 and the portal's 32.
    c.waterLevel = 200;
    // Air vents stand at ground height. For example, 500 at 2200 lies halfway from (2100, 480) to
    // (2300, 520).
    c.airVents = {{250, 520}, {1000, 520}, {2200, 500}, {3200, 510}};
    c.goal = {4700, 472};
    c.hasPortal = true;
    // The portal's x, 1940, is the centre of the top platform (1875 + 130 / 2). Its y values, 32
    // and 45, are 38 and 25 above that platform's top at 70.
    c.portalPosition = {1940, 32};
    c.portalReturn = {1940, 45};
    return c;
}

Course miniBoss() {
    Course c;
    c.groundLine = {{0, 520},    {300, 520},  {500, 440},  {900, 440},  {1100, 520}, {1400, 560},
                    {1800, 560}, {2000, 520}, {2001, 900}, {2199, 900}, {2200, 520}, {2400, 440},
                    {2800, 440}, {3000, 520}, {3300, 560}, {3600, 520}, {4200, 520}, {4800, 520}};
    c.platforms = {makePlatform(1550, 460, 100, 20), makePlatform(2620, 340, 100, 20),
                   makePlatform(3350, 460, 100, 20)};
    c.movingClouds = {makeMovingCloud({2100, 470}, {60, 0}, 3.0f, 100)};
    c.dashPanels = {{3650, 520, 1}};
    c.springs = {{1700, 560}};
    c.hazards = {{700, 440, 0}, {1600, 560, 1.2f}, {2600, 440, 0.8f}, {3300, 560, 0.4f}};
    c.spikes = {{2750, 440}};
    // A waterLevel of 420 is 20 less than the reef tops at 440 and 140 less than the basin floors
    // at 560.
    c.waterLevel = 420;
    // The vents at 1450 and 1800 stand on the basin floor at 560, which runs from 1400 to 1800.
    c.airVents = {{150, 520}, {1450, 560}, {1800, 560}, {3300, 560}, {3700, 520}};
    return c;
}

Course boss() {
    Course c;
    c.groundLine = {{0, 520},    {300, 520},  {450, 560},  {800, 560},  {950, 520},  {1100, 520},
                    {1101, 900}, {1419, 900}, {1420, 520}, {1600, 520}, {1800, 450}, {2200, 450},
                    {2400, 520}, {2600, 560}, {3000, 560}, {3200, 520}, {3201, 900}, {3399, 900},
                    {3400, 520}, {3600, 520}, {4200, 520}, {5000, 520}};
    c.platforms = {makePlatform(1900, 350, 100, 20), makePlatform(2750, 460, 100, 20),
                   makePlatform(3800, 420, 100, 20)};
    c.movingClouds = {makeMovingCloud({1260, 480}, {90, 0}, 3.4f, 110),
                      makeMovingCloud({3300, 480}, {0, 40}, 2.8f, 100)};
    c.dashPanels = {{3650, 520, 1}};
    // The spring's y, 540, is the ground height at 2500, halfway from (2400, 520) to (2600, 560).
    c.springs = {{2500, 540}};
    c.hazards = {{650, 560, 0}, {2000, 450, 0.9f}, {2800, 560, 1.8f}, {3500, 520, 0.4f}};
    c.spikes = {{2100, 450}, {2900, 560}};
    // The pits at 1101 to 1419 and 3201 to 3399 lie under the two clouds, whose base x values are
    // 1260 and 3300.
    c.waterLevel = 380;
    c.airVents = {{200, 520}, {600, 560}, {1000, 520}, {1500, 520},
                  {2700, 560}, {3000, 560}, {3700, 520}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value gives the boss.
Course oceansGraceCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
