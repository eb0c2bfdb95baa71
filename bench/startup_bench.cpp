#include <benchmark/benchmark.h>

#include "game/course_table.h"
#include "game/zones.h"

// The start-up work that needs no window: tables and courses.

static void BM_ZoneTableLookup(benchmark::State& state) {
    for (auto _ : state) {
        for (int w = 0; w < kWorldCount; ++w)
            for (int z = 0; z < kZonesPerWorld; ++z) benchmark::DoNotOptimize(&zoneAt(w, z));
    }
}
BENCHMARK(BM_ZoneTableLookup);

static void BM_BuildAllCourses(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(buildAllCourses());
}
BENCHMARK(BM_BuildAllCourses)->Unit(benchmark::kMicrosecond);
