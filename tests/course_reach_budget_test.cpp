// Courses made in the maker or brought by a mod may hold two thousand pieces
// in any arrangement: the play-through check still answers within its
// budget, and says when it could not tell.
#include <gtest/gtest.h>

#include "game/course/course_reach.h"
#include "maker/build_course.h"

namespace {

// Flat ground, a pit from column 121 to 143 (too wide for any jump) and the
// Goal beyond it: out of reach, so every place before the pit is searched.
MakerCourse pitBeforeTheGoal() {
    MakerCourse m = clearedMakerCourse();
    for (int c = 121; c < 144; ++c) m.heights[std::size_t(c)] = 0;
    return m;
}

// Pieces of a kind filling every cell of columns first to last, column by
// column, and again from the first, until the file holds 1999 pieces.
void fill(MakerCourse& m, int piece, int first, int last) {
    for (int c = first; m.items.size() < kMakerItemLimit; c = c == last ? first : c + 1)
        for (int r = 0; r < kMakerRows && m.items.size() < kMakerItemLimit; ++r) m.items.push_back({piece, c, r});
}

struct WorstCase {
    const char* what;
    MakerCourse course;
    ReachAnswer answer;
};

std::vector<WorstCase> worstCases() {
    std::vector<WorstCase> cases;
    MakerCourse oneCell = clearedMakerCourse();
    oneCell.items.insert(oneCell.items.end(), kMakerItemLimit - 1, MakerItem{PieceMovingCloud, 10, 10});
    cases.push_back({"1999 moving clouds in one cell", oneCell, ReachAnswer::Reachable});
    MakerCourse everyCell = clearedMakerCourse();
    fill(everyCell, PieceMovingCloud, 0, kMakerColumns - 1);
    cases.push_back({"a moving cloud in every cell of the first 133 columns", everyCell, ReachAnswer::Reachable});
    MakerCourse dense = pitBeforeTheGoal();
    fill(dense, PieceMovingCloud, 4, 120);
    cases.push_back({"moving clouds in every cell before an unjumpable pit", dense, ReachAnswer::OutOfReach});
    return cases;
}

TEST(CourseReachBudget, WorstCourseFilesAreAnsweredWithinTheBudget) {
    for (const WorstCase& w : worstCases()) {
        const Course c = buildCourse(w.course);
        const ReachResult r = checkReach(c, c.goal);
        EXPECT_EQ(r.answer, w.answer) << w.what << ": " << r.describe();
        // Each place tries each way of moving at a few cloud phases, not
        // once for every cloud near it.
        EXPECT_LE(r.nodes, 8000) << w.what;
        EXPECT_LE(r.tries, 1000000) << w.what;
    }
}

TEST(CourseReachBudget, RunningOutOfPlacesCannotTell) {
    MakerCourse dense = pitBeforeTheGoal();
    fill(dense, PieceCloud, 4, 120);
    const Course c = buildCourse(dense);
    ReachBudget small;
    small.places = 50;
    ReachResult r = checkReach(c, c.goal, small);
    EXPECT_EQ(r.answer, ReachAnswer::CouldNotTell);
    EXPECT_FALSE(r.reachedTarget);
    EXPECT_EQ(r.nodes, 50);
    EXPECT_EQ(checkReach(c, c.goal).answer, ReachAnswer::OutOfReach);

    // A goal found within the budget is an answer whatever was left unsearched.
    const Course open = buildCourse(clearedMakerCourse());
    r = checkReach(open, open.goal, small);
    EXPECT_EQ(r.answer, ReachAnswer::Reachable) << r.describe();
}

TEST(CourseReachBudget, TheCallersStopEndsTheSearchAtOnce) {
    const Course c = buildCourse(pitBeforeTheGoal());
    for (int allowed : {0, 1, 40}) {
        int asked = 0;
        ReachBudget budget;
        budget.stop = [&asked, allowed] { return ++asked > allowed; };
        const ReachResult r = checkReach(c, c.goal, budget);
        EXPECT_EQ(r.answer, ReachAnswer::CouldNotTell) << allowed;
        EXPECT_EQ(asked, allowed + 1) << "asked again after it said stop";
        EXPECT_LE(r.nodes, allowed + 1);
    }
    ReachBudget never;
    never.stop = [] { return false; };
    EXPECT_EQ(checkReach(c, c.goal, never).answer, ReachAnswer::OutOfReach);
}

}  // namespace
