#pragma once
#include <vector>

#include "game/course/course.h"

// The 30 built-in courses (2 worlds x 5 zones x 3 rounds): hand-placed data
// lengthened once at start-up by the seeded generator.

constexpr int kCourseCount = 30;

// Index of (world, zone, round 1-3) in the table; arguments are clamped.
int courseIndex(int world, int zone, int round);

// The generator seed of a built-in course: world * 100 + zone * 10 + round.
int courseSeed(int world, int zone, int round);

// The hand-placed data of a built-in course, before the extension step.
Course handPlacedCourse(int world, int zone, int round);

// All 30 courses in the order world, zone, round, each extended with the
// style and index of its zone and its seed.
std::vector<Course> buildAllCourses();

// The built-in course of (world, zone, round); out-of-range arguments are
// clamped. A table that was never built yields a plain flat course.
const Course& courseAt(const std::vector<Course>& courses, int world, int zone, int round);
