// The play-through check of a made course on its own thread: its answer
// comes when the search ends, and stopping it cuts the search short.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "maker/build_course.h"
#include "maker/course_check.h"

namespace {

// The answer, waited for as the game's frames wait (at most ten seconds).
std::optional<ReachResult> awaitResult(CourseCheck& check) {
    for (int i = 0; i < 10000; ++i) {
        if (std::optional<ReachResult> r = check.takeResult()) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

// A grid full of moving clouds before a pit no jump clears: a long search
// with "out of reach" at its end.
Course longSearch() {
    MakerCourse m = clearedMakerCourse();
    for (int c = 121; c < 144; ++c) m.heights[std::size_t(c)] = 0;
    for (int c = 4; c <= 120; ++c)
        for (int r = 0; r < kMakerRows; ++r) m.items.push_back({PieceMovingCloud, c, r});
    return buildCourse(m);
}

TEST(CourseCheck, TheAnswerComesOnceWhenTheSearchEnds) {
    MakerCourse m = clearedMakerCourse();
    for (int c = 20; c < 40; ++c) m.heights[std::size_t(c)] = 0;
    CourseCheck check;
    check.start(buildCourse(m));
    EXPECT_TRUE(check.running());
    std::optional<ReachResult> r = awaitResult(check);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->answer, ReachAnswer::OutOfReach);
    EXPECT_FALSE(check.running());
    EXPECT_FALSE(check.takeResult());

    check.start(buildCourse(clearedMakerCourse()));
    r = awaitResult(check);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->answer, ReachAnswer::Reachable);
}

TEST(CourseCheck, StoppingCutsTheSearchShortAndDropsItsAnswer) {
    const Course course = longSearch();
    CourseCheck check;
    check.start(course, 600.f);
    std::optional<ReachResult> cut = check.stop();
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->answer, ReachAnswer::CouldNotTell) << cut->describe();
    EXPECT_FALSE(check.running());
    EXPECT_FALSE(check.takeResult());
    EXPECT_FALSE(check.stop());  // nothing under way

    // A new start stops the one under way; destroying the check stops it too.
    check.start(course, 600.f);
    check.start(course, 600.f);
    EXPECT_TRUE(check.running());
}

TEST(CourseCheck, ACancelledOrTimedOutSearchCannotTell) {
    const Course course = longSearch();
    std::atomic<bool> cancel{true};
    ReachResult r = checkMadeCourse(course, 600.f, &cancel);
    EXPECT_EQ(r.answer, ReachAnswer::CouldNotTell);
    EXPECT_LE(r.nodes, 1);
    r = checkMadeCourse(course, 0.f);
    EXPECT_EQ(r.answer, ReachAnswer::CouldNotTell);
    EXPECT_LE(r.nodes, 1);
}

}  // namespace
