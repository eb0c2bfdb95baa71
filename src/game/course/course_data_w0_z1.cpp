// Virtual Factory: machine terraces joined by one-pixel steps, a pit bridged
// by a sliding cloud, and a machine pit whose molten floor rises and falls
// under a row of platforms. The act's portal sits at the top of a staircase
// built over that pit.
#include "game/course/course_data.h"

namespace {

Course act() {
    Course c;
    // Each level change is a one-pixel step, such as 450 to 451 going from 520 to 480, so the
    // terraces have upright faces. The ground from 1701 to 1999 falls to kPitFloor, and 2301 to
    // 2800 is a basin with its floor at 580.
    c.groundLine = {{0, 520},    {450, 520},  {451, 480},  {850, 480},  {851, 440},
                    {1250, 440}, {1251, 520}, {1700, 520}, {1701, 900}, {1999, 900},
                    {2000, 520}, {2300, 520}, {2301, 580}, {2800, 580}, {2801, 520},
                    {3100, 520}, {3101, 470}, {3500, 470}, {3501, 520}, {4800, 520}};
    // The second to fourth platforms sit low over the basin. The last three climb from y 337
    // through 253 to 160, ending at the 130-wide platform where the portal stands.
    c.platforms = {makePlatform(1000, 350, 100, 20),  makePlatform(2350, 450, 100, 20),
                   makePlatform(2500, 420, 100, 20),  makePlatform(2650, 450, 100, 20),
                   makePlatform(2600, 337, 100, 20),  makePlatform(2460, 253, 100, 20),
                   makePlatform(2295, 160, 130, 20)};
    // The first cloud's base x, 1850, is the middle of the pit from 1701 to 1999. The second's
    // base x, 2550, is near the middle of the basin.
    c.movingClouds = {makeMovingCloud({1850, 480}, {90, 0}, 3.0f, 100),
                      makeMovingCloud({2550, 480}, {150, 0}, 4.5f, 100),
                      makeMovingCloud({3300, 400}, {0, 60}, 3.0f, 100)};
    c.dashPanels = {{3550, 520, 1}, {4150, 520, 1}};
    c.springs = {{2200, 520}};
    // Each hazard's y equals the ground height at its x. For example, 440 is the height of the
    // terrace from 851 to 1250.
    c.hazards = {{600, 480, 0}, {1100, 440, 1.0f}, {3300, 470, 0.5f}};
    // The lift spans exactly the basin's inner points, 2301 to 2800. Its firstLevel of 596 is 16
    // past the basin floor at 580, its secondLevel is 530, and its period is 7.
    c.lifts = {{2301, 2800, 596, 530, 7}};
    c.goal = {4700, 472};
    c.hasPortal = true;
    // The portal's x, 2360, is the centre of the 130-wide platform at 2295. Its y values, 122 and
    // 135, are 38 and 25 above that platform's top at 160.
    c.portalPosition = {2360, 122};
    c.portalReturn = {2360, 135};
    return c;
}

Course miniBoss() {
    Course c;
    c.groundLine = {{0, 520},    {400, 520},  {401, 470},  {800, 470},  {801, 520},
                    {1200, 520}, {1201, 580}, {1700, 580}, {1701, 520}, {2000, 520},
                    {2001, 450}, {2400, 450}, {2401, 520}, {2700, 520}, {2701, 900},
                    {2899, 900}, {2900, 520}, {3200, 490}, {3500, 520}, {5000, 520}};
    // The three platforms sit over the basin from 1201 to 1700, which the lift below spans with
    // firstLevel 596, 16 past the 580 floor.
    c.platforms = {makePlatform(1250, 450, 100, 20), makePlatform(1400, 420, 100, 20),
                   makePlatform(1560, 450, 100, 20)};
    c.movingClouds = {makeMovingCloud({2800, 480}, {0, 40}, 2.6f, 110),
                      makeMovingCloud({3600, 400}, {120, 0}, 3.5f, 100)};
    // The first panel's y, 505, is the ground height at 3050, halfway down the slope from (2900,
    // 520) to (3200, 490).
    c.dashPanels = {{3050, 505, 1}, {3700, 520, 1}};
    c.hazards = {{600, 470, 0}, {2200, 450, 0.8f}, {3350, 505, 1.6f}};
    c.lifts = {{1201, 1700, 596, 530, 6.5f}};
    return c;
}

Course boss() {
    Course c;
    // Two terraces step up to 480 and then 430. After them come a pit from 1301 to 1649 and a
    // basin from 1901 to 2400 at 580, which the lift spans.
    c.groundLine = {{0, 520},    {350, 520},  {351, 480},  {700, 480},  {701, 430},  {1050, 430},
                    {1051, 520}, {1300, 520}, {1301, 900}, {1649, 900}, {1650, 520}, {1900, 520},
                    {1901, 580}, {2400, 580}, {2401, 520}, {2700, 520}, {2701, 460}, {3100, 460},
                    {3101, 520}, {3400, 520}, {4200, 520}, {5000, 520}};
    c.platforms = {makePlatform(500, 390, 100, 20),  makePlatform(1950, 450, 100, 20),
                   makePlatform(2100, 420, 100, 20), makePlatform(2260, 450, 100, 20),
                   makePlatform(2650, 300, 110, 20), makePlatform(2800, 240, 110, 20),
                   makePlatform(2950, 300, 110, 20), makePlatform(3250, 430, 100, 20)};
    c.movingClouds = {makeMovingCloud({1400, 480}, {0, 40}, 2.8f, 100),
                      makeMovingCloud({1560, 480}, {0, -40}, 2.8f, 100),
                      makeMovingCloud({2150, 490}, {170, 0}, 4.5f, 100),
                      makeMovingCloud({3700, 420}, {0, 50}, 3.0f, 100)};
    c.dashPanels = {{3150, 520, 1}, {3700, 520, 1}};
    c.springs = {{2600, 520}};
    c.hazards = {{550, 480, 0}, {900, 430, 0.7f}, {1750, 520, 1.4f}, {2900, 460, 0.3f}};
    c.lifts = {{1901, 2400, 596, 530, 6}};
    return c;
}

}  // namespace

// Round 1 gives the act and round 2 the mini boss. Any other value gives the boss.
Course virtualFactoryCourse(int round) {
    if (round == 1) return act();
    return round == 2 ? miniBoss() : boss();
}
