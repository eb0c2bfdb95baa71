/*
 * Builds course ground and obstacles from a seed. generateSection draws segment kinds from a
 * style's weighted bag, never the same kind twice running, and each segment function appends
 * ground points and objects while moving the shared Section cursor right. extendCourse finds a
 * flat split near a built-in course's end and lifts everything right of it out of the course. It
 * then generates a middle section there at the course's base height and re-appends the lifted
 * entries shifted by the section's length, so the ground line stays ordered by x.
 */
#include "game/course/course_generator.h"

#include <algorithm>
#include <cmath>

#include "game/cast/zones.h"

CourseRandom::CourseRandom(int seed)
    : state(12345u - static_cast<std::uint32_t>(seed) * 1640531535u) {}

float CourseRandom::next() {
    // A linear congruential step modulo 2^32. Bits 8 to 23 divided by 65535 give 0 to 1 inclusive,
    // and exactly 1 when all sixteen bits are set.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>((state >> 8) & 0xFFFFu) / 65535.f;
}

// Only these three samples are tested; the ground between them is not looked at.
bool isFlatAt(const std::vector<sf::Vector2f>& groundLine, float baseHeight, float x, float tolerance) {
    for (float sx : {x - 40.f, x, x + 40.f}) {
        if (std::fabs(groundHeightAt(groundLine, sx) - baseHeight) > tolerance) return false;
    }
    return true;
}

// The resulting sizes are land 8 entries with 0 at two of them, machine and hot 10, and any other
// style, water included, 9.
std::vector<int> segmentBag(int style) {
    std::vector<int> bag{0, 1, 2, 3, 4, 5, 6};
    if (style != StyleLand) {
        bag.push_back(7);
        bag.push_back(7);
    }
    if (style == StyleMachine || style == StyleHot) bag.push_back(8);
    if (style == StyleLand) bag.push_back(0);
    return bag;
}

namespace {

constexpr float kPit = kPitFloor;

// The running state of one generated section.
struct Section {
    Course& course;
    CourseRandom rng;
    // x is where the next segment starts and y is the ground height there; every segment function
    // leaves both at its own end.
    float x = 0.f;
    float y = 0.f;
    int style = 0;
    int zone = 0;
    int difficulty = 1;

    void point(float px, float py) { course.groundLine.push_back({px, py}); }
    void levelTo(float px) {
        point(px, y);
        x = px;
    }
    // A pit of the given width whose left edge is at a; the floor lies at 900.
    void pit(float a, float width) {
        // Walls are 1 px wide. With a = 1150 and width 190 the points are (1150, y), (1151,
        // floor), (1339, floor), (1340, y), the same shape the course files use.
        point(a, y);
        point(a + 1.f, kPit);
        point(a + width - 1.f, kPit);
        point(a + width, y);
    }
};

void flatRun(Section& g, float s) {
    // The run is 260 to 420 px long. The spike threshold rises 0.1 per zone, so from zone 5 only a
    // draw of exactly 1 skips the spike.
    float len = 260.f + 160.f * g.rng.next();
    if (g.rng.next() < 0.5f + 0.1f * static_cast<float>(g.zone))
        g.course.spikes.push_back({s + len * 0.5f, g.y});
    g.levelTo(s + len);
}

void hill(Section& g, float s) {
    // Rise is 50 to 110 px, capped at y − 390 and floored at 0, so a climb never goes past y 390.
    // Both slopes take 1.2 px of x per px of height. Example: y 520 and a draw of 0.5 give rise
    // 80, top 440, and an up-slope ending 96 px on.
    float rise = std::max(0.f, std::min(g.y - 390.f, 50.f + 60.f * g.rng.next()));
    float top = g.y - rise;
    float upEnd = s + rise * 1.2f;
    if (rise > 0.f) g.point(upEnd, top);
    float levelEnd = upEnd + 140.f;
    g.point(levelEnd, top);
    // The new height is drawn around the pre-climb height and clamped to 440–540. From y 520, a
    // draw of 0.75 gives 540, reached 120 px past the level top.
    float newHeight = std::clamp(g.y - 40.f + 80.f * g.rng.next(), 440.f, 540.f);
    g.x = levelEnd;
    if (newHeight > top) {
        g.x = levelEnd + (newHeight - top) * 1.2f;
        g.point(g.x, newHeight);
        g.y = newHeight;
    } else {
        g.y = top;  // never lower than the top: the ground stays level there
    }
}

void step(Section& g, float s) {
    bool up = g.rng.next() < 0.5f;
    float amount = 40.f + 40.f * g.rng.next();
    float newHeight = std::clamp(up ? g.y - amount : g.y + amount, 420.f, 540.f);
    g.point(s + 100.f, g.y);
    g.point(s + 101.f, newHeight);
    g.y = newHeight;
    g.levelTo(s + 300.f);
}

void plainGap(Section& g, float s) {
    // Width grows 18 per zone and is capped at 200: zone 0 gives 110–150 and zone 3 gives 164–200.
    float width = std::min(200.f, 110.f + 18.f * static_cast<float>(g.zone) + 40.f * g.rng.next());
    float a = s + 60.f;
    g.pit(a, width);
    g.levelTo(a + width + 60.f);
}

void cloudPit(Section& g, float s) {
    float width = 300.f + 80.f * g.rng.next();
    float a = s + 60.f;
    g.pit(a, width);
    g.course.platforms.push_back(makePlatform(a + 0.25f * width - 50.f, g.y - 50.f, 100.f, 20.f));
    g.course.platforms.push_back(makePlatform(a + 0.68f * width - 50.f, g.y - 70.f, 100.f, 20.f));
    g.levelTo(a + width + 220.f);
}

void movingCloudPit(Section& g, float s) {
    float width = 320.f + 80.f * g.rng.next();
    float a = s + 60.f;
    g.pit(a, width);
    // The period drops 0.2 per zone to a floor of 2.4 from zone 5. The cloud swings sideways about
    // the pit centre by half the width less 70, so a 360-wide pit gives ±110.
    float period = std::max(2.4f, 3.4f - 0.2f * static_cast<float>(g.zone));
    g.course.movingClouds.push_back(makeMovingCloud({a + width * 0.5f, g.y - 10.f},
                                                    {width * 0.5f - 70.f, 0.f}, period, 110.f));
    g.levelTo(a + width + 220.f);
}

void springTower(Section& g, float s) {
    g.course.springs.push_back({s + 60.f, g.y});
    g.course.platforms.push_back(makePlatform(s + 140.f, g.y - 230.f, 110.f, 20.f));
    g.course.platforms.push_back(makePlatform(s + 290.f, g.y - 300.f, 110.f, 20.f));
    g.course.platforms.push_back(makePlatform(s + 440.f, g.y - 230.f, 110.f, 20.f));
    if (g.rng.next() < 0.4f + 0.1f * static_cast<float>(g.zone)) g.course.spikes.push_back({s + 340.f, g.y});
    g.levelTo(s + 620.f);
}

void hazardRow(Section& g, float s) {
    for (int i = 0; i < g.difficulty; ++i) {
        float fi = static_cast<float>(i);
        g.course.hazards.push_back({s + 140.f + fi * 150.f, g.y, 0.5f * g.rng.next() + 1.5f * fi});
    }
    g.levelTo(s + 160.f + static_cast<float>(g.difficulty) * 150.f);
}

void machinePit(Section& g, float s) {
    // A 60-deep basin runs from s + 41 to s + 540, with a lift spanning exactly that range. The
    // lift's levels lie 16 below the basin floor and 10 below the ground, as in the built-in toxic
    // courses, and only the hot style adds jets.
    float y = g.y;
    g.point(s + 40.f, y);
    g.point(s + 41.f, y + 60.f);
    g.point(s + 540.f, y + 60.f);
    g.point(s + 541.f, y);
    g.course.lifts.push_back({s + 41.f, s + 540.f, y + 76.f, y + 10.f, 6.f + 1.5f * g.rng.next()});
    g.course.platforms.push_back(makePlatform(s + 90.f, y - 70.f, 100.f, 20.f));
    g.course.platforms.push_back(makePlatform(s + 250.f, y - 100.f, 100.f, 20.f));
    g.course.platforms.push_back(makePlatform(s + 410.f, y - 70.f, 100.f, 20.f));
    if (g.style == StyleHot) {
        g.course.jets.push_back({s + 220.f, y + 60.f, 3.f, 3.f * g.rng.next()});
        g.course.jets.push_back({s + 380.f, y + 60.f, 3.f, 3.f * g.rng.next()});
    }
    g.levelTo(s + 660.f);
}

void buildSegment(Section& g, int type, float s) {
    // Type 8 and every value outside 0–7 build a machine pit.
    switch (type) {
        case 0: flatRun(g, s); break;
        case 1: hill(g, s); break;
        case 2: step(g, s); break;
        case 3: plainGap(g, s); break;
        case 4: cloudPit(g, s); break;
        case 5: movingCloudPit(g, s); break;
        case 6: springTower(g, s); break;
        case 7: hazardRow(g, s); break;
        default: machinePit(g, s); break;
    }
}

// Redraws until the kind differs from last. Each bag holds seven distinct kinds, so the loop ends,
// and last = -1 accepts the first draw. The modulo maps a draw of exactly 1 back to index 0: with
// 9 entries, floor(9.0) = 9 becomes 0.
int pickSegment(CourseRandom& rng, const std::vector<int>& bag, int last) {
    const int size = static_cast<int>(bag.size());
    int type = last;
    while (type == last) {
        float f = rng.next();
        int index = static_cast<int>(std::floor(f * static_cast<float>(size))) % size;
        type = bag[static_cast<std::size_t>(index)];
    }
    return type;
}

}  // namespace

float generateSection(Course& course, float startX, float length, float startHeight, int style,
                      int zoneIndex, int seed, std::vector<int>* segmentTypes) {
    Section g{course, CourseRandom(seed)};
    g.x = startX;
    g.y = startHeight;
    g.style = style;
    g.zone = zoneIndex;
    g.difficulty = zoneIndex >= 3 ? 2 : 1;
    g.point(startX, startHeight);

    const std::vector<int> bag = segmentBag(style);
    int last = -1;
    // Starting 1000 back makes a water section place a vent on the first pass. After that it
    // places one whenever the cursor has moved more than 700 since the last.
    float lastVent = startX - 1000.f;
    // A segment begun before this bound can overrun startX + length; endX below takes the larger
    // of the two.
    while (g.x < startX + length - 650.f) {
        if (style == StyleWater && g.x - lastVent > 700.f) {
            course.airVents.push_back({g.x + 40.f, g.y});
            lastVent = g.x;
        }
        last = pickSegment(g.rng, bag, last);
        if (segmentTypes) segmentTypes->push_back(last);
        g.levelTo(g.x + 80.f);
        buildSegment(g, last, g.x);
    }

    // Brings the ground back to startHeight with 80 px of level ground, then 1.2 px of x per px of
    // height; a 60 px difference takes 72 px.
    float drop = std::fabs(g.y - startHeight);
    if (drop > 0.5f) {
        g.point(g.x + 80.f, g.y);
        g.x = g.x + 80.f + drop * 1.2f;
        g.point(g.x, startHeight);
    }
    float endX = std::max(g.x + 150.f, startX + length);
    g.point(endX, startHeight);
    return endX;
}

// The first pass wants ground within 0.5 of base, walking left from 800 to 1200 before the end.
// The second allows 8 and walks right toward 450 before it. The last allows 8 and walks left down
// to x 1000. With an end of 4800 the first pass tries 4000, 3990, … 3610.
float findSplitX(const Course& course) {
    if (course.groundLine.empty()) return -1.f;
    const auto& line = course.groundLine;
    const float end = courseLength(course);
    const float base = line.front().y;
    for (float x = end - 800.f; x > end - 1200.f; x -= 10.f)
        if (isFlatAt(line, base, x, 0.5f)) return x;
    for (float x = end - 800.f; x < end - 450.f; x += 10.f)
        if (isFlatAt(line, base, x, 8.f)) return x;
    for (float x = end - 800.f; x > 1000.f; x -= 10.f)
        if (isFlatAt(line, base, x, 8.f)) return x;
    return -1.f;
}

namespace {

// Moves the entries right of the split x out of the list; entries at or left
// of it stay with the head.
template <class T, class Key>
std::vector<T> takeTail(std::vector<T>& list, float splitX, Key key) {
    std::vector<T> head, tail;
    for (const T& e : list) (key(e) <= splitX ? head : tail).push_back(e);
    list = std::move(head);
    return tail;
}

template <class T, class Move>
void appendShifted(std::vector<T>& list, std::vector<T> tail, Move move) {
    for (T& e : tail) {
        move(e);
        list.push_back(e);
    }
}

}  // namespace

float extendCourse(Course& course, int style, int zoneIndex, int seed, std::vector<int>* segmentTypes) {
    const float splitX = findSplitX(course);
    if (splitX < 0.f) return -1.f;
    const float base = course.groundLine.front().y;

    std::vector<sf::Vector2f> groundTail;
    std::vector<sf::Vector2f> groundHead;
    // A ground point exactly at splitX goes to neither half, because generateSection puts its own
    // points at splitX and at endX, where that point would have moved.
    for (const auto& p : course.groundLine) {
        if (p.x < splitX) groundHead.push_back(p);
        else if (p.x > splitX) groundTail.push_back(p);
    }
    course.groundLine = std::move(groundHead);

    auto px = [](const sf::Vector2f& p) { return p.x; };
    auto platforms = takeTail(course.platforms, splitX, [](const sf::FloatRect& r) { return r.left; });
    auto clouds = takeTail(course.movingClouds, splitX, [](const MovingCloud& c) { return c.base.x; });
    auto dashes = takeTail(course.dashPanels, splitX, [](const DashPanel& d) { return d.x; });
    auto springs = takeTail(course.springs, splitX, px);
    auto hazards = takeTail(course.hazards, splitX, [](const Hazard& h) { return h.x; });
    auto lifts = takeTail(course.lifts, splitX, [](const Lift& l) { return l.leftX; });
    auto spikes = takeTail(course.spikes, splitX, px);
    auto vents = takeTail(course.airVents, splitX, px);
    auto jets = takeTail(course.jets, splitX, [](const Jet& j) { return j.x; });

    // endX is at least twice splitX, so shift is at least splitX.
    const float endX = generateSection(course, splitX, splitX, base, style, zoneIndex, seed, segmentTypes);
    const float shift = endX - splitX;

    auto movePoint = [shift](sf::Vector2f& p) { p.x += shift; };
    // Each tail x was above splitX and now lies above endX, so the ground line stays sorted by x.
    appendShifted(course.groundLine, groundTail, movePoint);
    appendShifted(course.platforms, platforms, [shift](sf::FloatRect& r) { r.left += shift; });
    appendShifted(course.movingClouds, clouds, [shift](MovingCloud& c) {
        c.base.x += shift;
        c.position.x += shift;
    });
    appendShifted(course.dashPanels, dashes, [shift](DashPanel& d) { d.x += shift; });
    appendShifted(course.springs, springs, movePoint);
    appendShifted(course.hazards, hazards, [shift](Hazard& h) { h.x += shift; });
    appendShifted(course.lifts, lifts, [shift](Lift& l) {
        l.leftX += shift;
        l.rightX += shift;
    });
    appendShifted(course.spikes, spikes, movePoint);
    appendShifted(course.airVents, vents, movePoint);
    appendShifted(course.jets, jets, [shift](Jet& j) { j.x += shift; });
    if (course.goal.x >= splitX) course.goal.x += shift;
    return splitX;
}
