#include <benchmark/benchmark.h>

#include "maker/build_course.h"
#include "maker/course_check.h"
#include "maker/maker_file.h"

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

// The slowest course file for the play-through check that we know of:
// still and moving clouds by turns in every cell of columns 4 to 120 (and
// 244 more moving clouds stacked on the first cells: 1999 pieces), then a
// pit no jump clears before the Goal. The goal is out of reach, so every
// place that can be stood on is searched.
std::string worstCheckFile() {
    MakerCourse m = clearedMakerCourse();
    for (int c = 121; c < 144; ++c) m.heights[std::size_t(c)] = 0;
    for (int c = 4; c <= 120; ++c)
        for (int r = 0; r < kMakerRows; ++r) m.items.push_back({(c + r) % 2 ? PieceCloud : PieceMovingCloud, c, r});
    for (int i = 0; m.items.size() < kMakerItemLimit; ++i) m.items.push_back({PieceMovingCloud, 4 + i / 15, i % 15});
    return formatMakerCourse(m);
}

// What `zelktool maker check` does with it: read, build, search. The search
// is given no time limit here, to measure all of it.
void BM_MakerCheckWorstCourse(benchmark::State& state) {
    const std::string text = worstCheckFile();
    ReachResult r;
    for (auto _ : state) {
        MakerCourse m = clearedMakerCourse();
        parseMakerCourse(text, m);
        const Course c = buildCourse(m);
        r = checkMadeCourse(c, 1e6f);
        benchmark::DoNotOptimize(r.nodes);
    }
    state.counters["out_of_reach"] = r.answer == ReachAnswer::OutOfReach;
    state.counters["places"] = r.nodes;
    state.counters["tries"] = r.tries;
}
BENCHMARK(BM_MakerCheckWorstCourse)->Unit(benchmark::kMillisecond);

}  // namespace
