#pragma once

#include "game/course/course.h"

struct World;

// Copies a course into the round's live lists and sets the round's frame:
// course length, water level, boss arena (the last 800 px), goal and start
// position. The player is put at the start with movement reset for a new
// round. Any course will do, including an empty one.
void loadCourseIntoRound(World& world, const Course& course, int courseWorld, int zone, int round);
