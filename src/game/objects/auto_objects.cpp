/*
 * Places a round's dash panels, gems and badniks, generated along the course when autoObjects is
 * set, otherwise copied from the course's own lists. Generators scan x in fixed strides and skip
 * spots rangeIsDangerous flags, spots near the spike pit in zone 0 round 1, and spots over a pit
 * or on uneven ground. Generated dash panels are appended to the course itself, gems fill the
 * round's list and badniks replace the objects' list.
 */
#include "game/objects/auto_objects.h"

#include <cmath>

#include "game/core/world.h"
#include "game/cast/zones.h"

namespace {

constexpr float kArenaWidth = 800.f;
constexpr float kNoGround = 600.f;  // ground below this line is a pit

bool near(float x, float left, float right, float margin) { return x >= left - margin && x <= right + margin; }

// True when [left, right] comes within `margin` of the spike pit.
bool nearSpikePit(float left, float right, float margin) {
    // An overlap test of the two ranges, each widened by the margin.
    return left <= kSpikePitRight + margin && right >= kSpikePitLeft - margin;
}

// Every ground height from `from` to `to` in steps of 10 px lies at or above
// the pit line and between `h - above` and `h + below`.
bool groundSteady(const Course& c, float from, float to, float h, float above, float below) {
    // The 0.01 lets `to` itself be sampled despite float drift. Heights grow downwards, so g above
    // kNoGround is a pit and `above` bounds how far the ground may rise.
    for (float x = from; x <= to + 0.01f; x += 10.f) {
        float g = groundHeightAt(c.groundLine, x);
        if (g > kNoGround || g < h - above || g > h + below) return false;
    }
    return true;
}

bool dashPanelWithin(const std::vector<DashPanel>& panels, float x, float distance) {
    for (const DashPanel& d : panels)
        if (std::fabs(d.x - x) <= distance) return true;
    return false;
}

void addArc(std::vector<Gem>& gems, const Course& c, float x) {
    const float pi = 3.14159265f;
    for (int i = 0; i < 5; ++i) {
        float gx = x + 32.f * float(i);
        // The sine gives lifts of 45, 64.8, 73, 64.8 and 45 px over five gems spanning 128 px.
        float lift = 45.f + 28.f * std::sin(float(i) * pi / 4.f);
        gems.push_back({{gx, groundHeightAt(c.groundLine, gx) - lift}, false});
    }
}

bool arcHasGround(const Course& c, float x) {
    for (int i = 0; i < 5; ++i)
        if (groundHeightAt(c.groundLine, x + 32.f * float(i)) > kNoGround) return false;
    return true;
}

}  // namespace

bool rangeIsDangerous(const Course& c, float left, float right) {
    for (const sf::Vector2f& s : c.spikes)
        if (near(s.x, left, right, 40.f)) return true;
    for (const Hazard& h : c.hazards)
        if (near(h.x, left, right, 30.f)) return true;
    for (const Jet& j : c.jets)
        if (near(j.x, left, right, 30.f)) return true;
    for (const sf::Vector2f& s : c.springs)
        if (near(s.x, left, right, 30.f)) return true;
    for (const Lift& l : c.lifts)
        if (l.leftX <= right && l.rightX >= left) return true;
    return false;
}

float autoObjectsEnd(const Course& c, int round) {
    float length = courseLength(c);
    // Round 1 uses the whole course; later rounds stop one arena width, 800 px, short.
    return round == 1 ? length : length - kArenaWidth;
}

std::vector<DashPanel> autoDashPanels(const Course& c, int style, int round) {
    std::vector<DashPanel> added;
    // Water courses get no generated panels.
    if (style == StyleWater) return added;
    float end = autoObjectsEnd(c, round);
    bool any = false;
    float last = 0.f;
    // Both the course's panels and those added so far count for spacing.
    std::vector<DashPanel> all = c.dashPanels;
    // A panel needs 1400 px from the last one, no panel within 800 px, a clear 650 px run ahead, a
    // slope of at most 0.3, and ground ahead rising at most 12 px or falling at most 70 px.
    for (float x = 250.f; x < end - 700.f; x += 20.f) {
        if (any && x - last < 1400.f) continue;
        if (dashPanelWithin(all, x, 800.f)) continue;
        if (rangeIsDangerous(c, x - 120.f, x + 650.f)) continue;
        if (std::fabs(groundSlopeAt(c.groundLine, x)) > 0.3f) continue;
        float h = groundHeightAt(c.groundLine, x);
        if (!groundSteady(c, x, x + 650.f, h, 12.f, 70.f)) continue;
        DashPanel panel{x, h, 1.f};
        added.push_back(panel);
        all.push_back(panel);
        any = true;
        last = x;
    }
    return added;
}

std::vector<Gem> autoGems(const Course& c, int round, bool nearPit) {
    std::vector<Gem> gems;
    float end = autoObjectsEnd(c, round);
    // Arcs start every 420 px and stop 100 px short of the end in round 1, 50 px otherwise.
    float stop = end - (round == 1 ? 100.f : 50.f);
    for (float x = 260.f; x < stop; x += 420.f) {
        if (rangeIsDangerous(c, x - 60.f, x + 190.f)) continue;
        if (nearPit && nearSpikePit(x - 60.f, x + 190.f, 80.f)) continue;
        if (arcHasGround(c, x)) addArc(gems, c, x);
    }
    for (const sf::FloatRect& p : c.platforms) {
        if (p.left >= end) continue;
        // Three gems 26 px above each platform that starts before the end.
        for (float q : {0.25f, 0.5f, 0.75f}) gems.push_back({{p.left + p.width * q, p.top - 26.f}, false});
    }
    for (const sf::Vector2f& s : c.springs)
        for (float h : {110.f, 155.f, 200.f, 245.f}) gems.push_back({{s.x, s.y - h}, false});
    return gems;
}

std::vector<Badnik> autoBadniks(const Course& c, int round, bool nearPit) {
    std::vector<Badnik> badniks;
    // Round 1 ends badniks 350 px before the goal, later rounds 250 px before the end.
    float limit = round == 1 ? c.goal.x - 350.f : autoObjectsEnd(c, round) - 250.f;
    float last = 0.f;
    for (float x = 700.f; x < limit; x += 20.f) {
        // At least 650 px between badniks, with level ground 100 px either side.
        if (!badniks.empty() && x - last < 650.f) continue;
        if (rangeIsDangerous(c, x - 130.f, x + 130.f)) continue;
        if (nearPit && nearSpikePit(x - 130.f, x + 130.f, 60.f)) continue;
        float h = groundHeightAt(c.groundLine, x);
        if (h >= kNoGround) continue;
        if (!groundSteady(c, x - 100.f, x + 100.f, h, 12.f, 12.f)) continue;
        Badnik b;
        // Kinds alternate, starting with a Crawler 14 px above the ground; Buzzers hover 150 px
        // up.
        b.kind = badniks.size() % 2 == 0 ? BadnikKind::Crawler : BadnikKind::Buzzer;
        b.home = {x, h - (b.kind == BadnikKind::Crawler ? 14.f : 150.f)};
        b.position = b.home;
        // Clocks are staggered by 0.7 per badnik so they start apart.
        b.clock = 0.7f * float(badniks.size());
        b.alive = true;
        badniks.push_back(b);
        last = x;
    }
    return badniks;
}

void placeRoundObjects(World& world) {
    RoundState& r = world.round;
    Course& c = r.course;
    std::vector<Badnik>& badniks = world.objects.badniks;
    badniks.clear();
    world.objects.shots.clear();
    r.gemList.clear();
    if (c.autoObjects) {
        // Pit avoidance applies only in zone 0, round 1.
        bool nearPit = r.zone == 0 && r.round == 1;
        for (const DashPanel& d : autoDashPanels(c, zoneAt(r.world, r.zone).style, r.round))
            c.dashPanels.push_back(d);
        r.gemList = autoGems(c, r.round, nearPit);
        badniks = autoBadniks(c, r.round, nearPit);
        return;
    }
    for (const sf::Vector2f& g : c.gems) r.gemList.push_back({g, false});
    for (const BadnikSpawn& s : c.badniks) {
        Badnik b;
        // Any spawn kind other than Buzzer becomes a Crawler.
        b.kind = s.kind == BadnikKind::Buzzer ? BadnikKind::Buzzer : BadnikKind::Crawler;
        b.home = b.position = {s.x, s.y};
        b.clock = 0.7f * float(badniks.size());
        badniks.push_back(b);
    }
}
