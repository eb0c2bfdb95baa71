#pragma once
#include "game/course/course.h"

// Hand-placed data of the built-in courses, one function per zone; round is
// 1 (the act), 2 (mini boss) or 3 (boss).
Course paradiseValleyCourse(int round);
Course virtualFactoryCourse(int round);
Course oceansGraceCourse(int round);
Course moltenSummitCourse(int round);
Course starlightHeightsCourse(int round);
Course crimsonCanyonCourse(int round);
Course scarletCircuitCourse(int round);
Course frozenDepthsCourse(int round);
Course toxicMireCourse(int round);
Course shadowCitadelCourse(int round);
