#include <benchmark/benchmark.h>

#include "game/cast/zones.h"

// The start-up work that needs no window. Courses and audio have their own
// benchmarks (course_bench.cpp, audio_bench.cpp).

static void BM_ZoneTableLookup(benchmark::State& state) {
    for (auto _ : state) {
        for (int w = 0; w < kWorldCount; ++w)
            for (int z = 0; z < kZonesPerWorld; ++z) benchmark::DoNotOptimize(&zoneAt(w, z));
    }
}
BENCHMARK(BM_ZoneTableLookup);
