// zelktool course WORLD ZONE ROUND: the built course as plain text.
#include <iostream>

#include "game/course/course_table.h"
#include "tools/args.h"
#include "tools/commands.h"

namespace {

// Writes one record: the kind word, then each value in shortest round-trip form after a space, so
// line(out, "goal", {12.5, 3}) prints "goal 12.5 3".
void line(std::ostream& out, const char* kind, std::initializer_list<float> values) {
    out << kind;
    for (float v : values) out << ' ' << formatNumber(v);
    out << '\n';
}

// Prints the course's single values first, then one line per element of each list in a fixed order
// of kinds; an empty list prints nothing.
void printCourse(std::ostream& out, const Course& c) {
    line(out, "length", {courseLength(c)});
    line(out, "water", {c.waterLevel});
    line(out, "goal", {c.goal.x, c.goal.y});
    // The portal line appears only when the course has a portal: its position, then its return
    // point.
    if (c.hasPortal)
        line(out, "portal",
             {c.portalPosition.x, c.portalPosition.y, c.portalReturn.x, c.portalReturn.y});
    for (const auto& p : c.groundLine) line(out, "ground", {p.x, p.y});
    for (const auto& r : c.platforms) line(out, "platform", {r.left, r.top, r.width, r.height});
    for (const auto& m : c.movingClouds)
        line(out, "cloud", {m.base.x, m.base.y, m.amplitude.x, m.amplitude.y, m.period, m.width});
    for (const auto& d : c.dashPanels) line(out, "dash", {d.x, d.y, d.direction});
    for (const auto& s : c.springs) line(out, "spring", {s.x, s.y});
    for (const auto& h : c.hazards) line(out, "hazard", {h.x, h.y, h.phase});
    for (const auto& l : c.lifts)
        line(out, "lift", {l.leftX, l.rightX, l.firstLevel, l.secondLevel, l.period});
    for (const auto& s : c.spikes) line(out, "spike", {s.x, s.y});
    for (const auto& v : c.airVents) line(out, "vent", {v.x, v.y});
    for (const auto& j : c.jets) line(out, "jet", {j.x, j.y, j.period, j.phase});
}

int runCourse(const std::vector<std::string>& args) {
    int world = 0, zone = 0, round = 1;
    // Exactly three arguments are needed; parseRoundArgs alone would accept extra ones.
    if (args.size() != 3 || !parseRoundArgs(args, world, zone, round)) {
        std::cerr << "usage: zelktool course WORLD(0-1) ZONE(0-4) ROUND(1-3)\n";
        return 2;
    }
    // Every course is built, then the requested one is picked out.
    std::vector<Course> courses = buildAllCourses();
    printCourse(std::cout, courseAt(courses, world, zone, round));
    return 0;
}

// Registers the command during static initialisation.
ToolRegistrar reg{{"course", "course WORLD ZONE ROUND      print a built-in course as text", &runCourse}};

}  // namespace
