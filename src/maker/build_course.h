#pragma once
#include "game/course/course.h"
#include "maker/maker_course.h"

// The playable course of a maker grid: a staircase ground line (pits at
// 900), the pieces as the course model's objects, the Goal (or the default
// goal near the end), and water with air vents for the water theme. The
// course brings its own gems and badniks (no automatic objects).
Course buildCourse(const MakerCourse& maker);

// The ground's top at a column: 600 - 40 x height, or 900 for a pit.
float makerGroundY(const MakerCourse& maker, int column);
