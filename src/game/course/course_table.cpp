/*
 * Maps a (world, zone, round) triple to a slot in one flat table of built-in courses and builds
 * that table. Each course's hand-placed data comes from its zone's maker function and is then
 * lengthened by extendCourse with the zone's style, the zone index and a seed derived from the
 * triple. buildAllCourses fills the table in the same world, zone, round order that courseIndex
 * computes, so courseAt can find a course by index. Lookups clamp their arguments, and courseAt
 * falls back to a shared flat course when the table is too short.
 */
#include "game/course/course_table.h"

#include <algorithm>

#include "game/course/course_data.h"
#include "game/course/course_generator.h"
#include "game/cast/zones.h"

namespace {

int clampWorld(int world) { return std::clamp(world, 0, kWorldCount - 1); }
int clampZone(int zone) { return std::clamp(zone, 0, kZonesPerWorld - 1); }
int clampRound(int round) { return std::clamp(round, 1, kRoundsPerZone); }

}  // namespace

// Row-major over world, zone and round, with round made 0-based: with 5 zones and 3 rounds, (1, 2,
// 3) gives (1*5+2)*3+3-1 = 23.
int courseIndex(int world, int zone, int round) {
    return (clampWorld(world) * kZonesPerWorld + clampZone(zone)) * kRoundsPerZone + clampRound(round) - 1;
}

// Unlike courseIndex this does not clamp, so (1, 2, 3) gives 123 and out-of-range arguments give
// seeds no built-in course uses.
int courseSeed(int world, int zone, int round) { return world * 100 + zone * 10 + round; }

Course handPlacedCourse(int world, int zone, int round) {
    using Maker = Course (*)(int);
    static constexpr Maker makers[kWorldCount][kZonesPerWorld] = {
        {paradiseValleyCourse, virtualFactoryCourse, oceansGraceCourse, moltenSummitCourse,
         starlightHeightsCourse},
        {crimsonCanyonCourse, scarletCircuitCourse, frozenDepthsCourse, toxicMireCourse,
         shadowCitadelCourse},
    };
    return makers[clampWorld(world)][clampZone(zone)](clampRound(round));
}

std::vector<Course> buildAllCourses() {
    std::vector<Course> courses;
    courses.reserve(kCourseCount);
    for (int w = 0; w < kWorldCount; ++w) {
        for (int z = 0; z < kZonesPerWorld; ++z) {
            for (int r = 1; r <= kRoundsPerZone; ++r) {
                Course c = handPlacedCourse(w, z, r);
                extendCourse(c, zoneAt(w, z).style, z, courseSeed(w, z, r));
                courses.push_back(std::move(c));
            }
        }
    }
    return courses;
}

const Course& courseAt(const std::vector<Course>& courses, int world, int zone, int round) {
    const auto index = static_cast<std::size_t>(courseIndex(world, zone, round));
    if (index < courses.size()) return courses[index];
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid: flat ground from x 0 to 4800 at y 520, with the goal near its right end.
    static const Course fallback = [] {
        Course c;
        c.groundLine = {{0.f, 520.f}, {4800.f, 520.f}};
        c.goal = {4680.f, 472.f};
        return c;
    }();
    return fallback;
}
