#pragma once
#include "game/course/box_grid.h"
#include "game/course/course.h"

// Where a player's feet (of the given radius) can touch each platform,
// moving cloud and spring of a course, filed in grids so that a frame of
// the play-through check looks only at the few near the feet instead of
// every one of the course (a course file may hold two thousand). An object
// equal to an earlier one is left out: the earlier one is always found
// first, and a spring does the same as its twin.
struct Touchables {
    BoxGrid platforms, clouds, springs;
    Touchables(const Course& course, float radius);
};
