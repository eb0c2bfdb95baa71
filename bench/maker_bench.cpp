#include <benchmark/benchmark.h>

#include "maker/build_course.h"

namespace {

// A full course: 2000 items of every piece over uneven ground with pits.
void BM_BuildFullMakerCourse(benchmark::State& state) {
    MakerCourse m = clearedMakerCourse();
    for (int c = 0; c < kMakerColumns; ++c) m.heights[std::size_t(c)] = c % 9 == 5 ? 0 : 1 + c % 12;
    m.items.clear();
    for (int i = 0; i < int(kMakerItemLimit); ++i) m.items.push_back({1 + i % 10, (i * 7) % kMakerColumns, i % kMakerRows});
    for (auto _ : state) benchmark::DoNotOptimize(buildCourse(m));
}
BENCHMARK(BM_BuildFullMakerCourse)->Unit(benchmark::kMicrosecond);

}  // namespace
