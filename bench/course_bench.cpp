#include <benchmark/benchmark.h>

#include "game/course/course_generator.h"
#include "game/course/course_table.h"

// Start-up work: every built-in course from its hand-placed data, extended.
static void BM_BuildAllCourses(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Course> courses = buildAllCourses();
        benchmark::DoNotOptimize(courses.data());
    }
}
BENCHMARK(BM_BuildAllCourses)->Unit(benchmark::kMicrosecond);

// The extension step alone, on the first act.
static void BM_ExtendFirstAct(benchmark::State& state) {
    const Course hand = handPlacedCourse(0, 0, 1);
    for (auto _ : state) {
        Course c = hand;
        extendCourse(c, 0, 0, 1);
        benchmark::DoNotOptimize(c.groundLine.data());
    }
}
BENCHMARK(BM_ExtendFirstAct)->Unit(benchmark::kMicrosecond);
