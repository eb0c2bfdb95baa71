// The course maker's grid: editing rules, the course file, and the course a
// grid builds.
#include <gtest/gtest.h>

#include "maker/build_course.h"
#include "maker/maker_editor.h"
#include "maker/maker_file.h"
#include "test_support.h"

namespace {

TEST(MakerEdit, GroundHeightFollowsTheRowAndTheFirstColumnsKeepTheirs) {
    MakerCourse c = clearedMakerCourse();
    struct Case {
        int column, row, height;
    };
    // Height is 15 minus the row, capped at 12: row 14 gives 1, row 10 gives 5, and rows 3 and 0
    // both give 12.
    for (const Case& k : {Case{20, 0, 12}, Case{20, 14, 1}, Case{20, 3, 12}, Case{20, 10, 5}, Case{2, 14, 1}}) {
        paintGround(c, k.column, k.row);
        EXPECT_EQ(c.heights[std::size_t(k.column)], k.height) << k.column << " " << k.row;
    }
    EXPECT_EQ(eraseAt(c, 1, 14), EditResult::Nothing);  // never a pit in the first four columns
    EXPECT_EQ(c.heights[1], 2);
    // A height of 5 fills rows 10 to 14, so row 13 lies inside it and erasing clears the column to
    // 0.
    EXPECT_EQ(eraseAt(c, 20, 13), EditResult::Changed);  // inside the ground of column 20 (height 5)
    EXPECT_EQ(c.heights[20], 0);
    EXPECT_EQ(eraseAt(c, 30, 5), EditResult::Nothing);  // above the ground
    // The cleared course's only item is the Goal at column 144, row 0, and erasing it is refused.
    EXPECT_EQ(eraseAt(c, 144, 0), EditResult::Nothing);  // the Goal stays
    EXPECT_EQ(c.items.size(), 1u);
}

TEST(MakerEdit, PiecesNeedGroundAndRoomAndTheGoalMoves) {
    MakerCourse c = clearedMakerCourse();
    c.heights[30] = 0;
    EXPECT_EQ(placePiece(c, PieceSpring, 30, 10), EditResult::NeedsGround);
    EXPECT_EQ(placePiece(c, PieceSpring, 31, 10), EditResult::Changed);
    // After a spring sits at column 31, a second ground piece anywhere in that column is refused.
    EXPECT_EQ(placePiece(c, PieceSpring, 31, 3), EditResult::Occupied);   // the column has a ground piece
    EXPECT_EQ(placePiece(c, PieceCrawler, 31, 12), EditResult::Occupied);
    EXPECT_EQ(placePiece(c, PieceCloud, 10, 5), EditResult::Changed);
    // The cloud at column 10 blocks gems at columns 10 to 12 on its row, but not at column 13 or
    // on row 6.
    for (int col : {10, 11, 12}) EXPECT_EQ(placePiece(c, PieceGem, col, 5), EditResult::Occupied) << col;
    EXPECT_EQ(placePiece(c, PieceGem, 13, 5), EditResult::Changed);
    EXPECT_EQ(placePiece(c, PieceGem, 11, 6), EditResult::Changed);  // another row
    // The Goal stays item 0 and moves there, with its row forced to 0.
    EXPECT_EQ(placePiece(c, PieceGoal, 60, 3), EditResult::Changed);
    EXPECT_EQ(c.items[0].column, 60);
    EXPECT_EQ(c.items[0].row, 0);
    // Items are the Goal (0), the spring (1) and the cloud (2). Column 12 is inside the cloud.
    EXPECT_EQ(findItemAt(c, 12, 5, FindMode::Any), 2);
    EXPECT_EQ(findItemAt(c, 31, 0, FindMode::Free), -1);
    // The spring was placed at row 10 yet is found at row 0 in Ground mode. Free mode does not
    // find it.
    EXPECT_EQ(findItemAt(c, 31, 0, FindMode::Ground), 1);
}

// The file holds the theme, one height per column, the item count, and then one line per item of
// type, column and row.
TEST(MakerFile, TheClearedCourseIsWrittenExactlyAndReadsBack) {
    std::string expected = "0\n";
    for (int i = 0; i < kMakerColumns; ++i) expected += "2 ";
    expected += "\n1\n10 144 0\n";
    EXPECT_EQ(formatMakerCourse(clearedMakerCourse()), expected);
    MakerCourse read;
    parseMakerCourse(expected, read);
    EXPECT_EQ(formatMakerCourse(read), expected);
}

TEST(MakerFile, DamagedFilesAreClampedAndCapped) {
    // A theme of 9 reads as 4. The first heights 0, 20 and -3 read as 1, 12 and 1, and the
    // remaining columns read as 4.
    std::string text = "9\n0 20 -3";
    for (int i = 3; i < kMakerColumns; ++i) text += " 4";
    text += "\n5000\n";
    for (int i = 0; i < 5000; ++i) text += (i % 100 == 7 ? "11 3 3\n" : i % 100 == 8 ? "5 150 2\n" : "9 7 -2\n");
    MakerCourse c = clearedMakerCourse();
    parseMakerCourse(text, c);
    EXPECT_EQ(c.theme, 4);
    EXPECT_EQ(c.heights[0], 1);
    EXPECT_EQ(c.heights[1], 12);
    EXPECT_EQ(c.heights[2], 1);
    EXPECT_EQ(c.heights[149], 4);
    // Only the first 2000 of the 5000 items are read. Among them, the 20 lines of type 11 and the
    // 20 at column 150 are skipped, which leaves 1960.
    EXPECT_EQ(c.items.size(), 2000u - 40u);  // 2000 read, the bad type and column skipped
    EXPECT_EQ(c.items[0].row, 0);  // a row above the grid: its top row

    MakerCourse shortOne = clearedMakerCourse();
    // A file that stops early changes only what it gave, here the theme and heights 0 and 1, and
    // keeps the Goal.
    parseMakerCourse("3\n5 5", shortOne);
    EXPECT_EQ(shortOne.theme, 3);
    EXPECT_EQ(shortOne.heights[1], 5);
    EXPECT_EQ(shortOne.heights[2], 2);  // the rest as it was
    EXPECT_EQ(shortOne.items.size(), 1u);
}

// Rows out of range are clamped to 0..14, even at the int extremes. Columns outside 0..149 drop
// the item.
TEST(MakerFile, RowsOffTheGridAreClampedAndColumnsOffItSkipped) {
    struct Case {
        const char* item;
        bool kept;
        int column, row;
    };
    const Case cases[] = {
        {"9 7 -2", true, 7, 0},       {"9 7 -2147483648", true, 7, 0}, {"9 7 0", true, 7, 0},
        {"9 7 14", true, 7, 14},      {"9 7 15", true, 7, 14},         {"2 7 2147483647", true, 7, 14},
        {"9 0 3", true, 0, 3},        {"9 149 3", true, 149, 3},       {"9 -1 3", false, 0, 0},
        {"9 150 3", false, 0, 0},     {"9 -2147483648 20", false, 0, 0},
    };
    std::string heights;
    for (int i = 0; i < kMakerColumns; ++i) heights += "2 ";
    for (const Case& k : cases) {
        MakerCourse m = clearedMakerCourse();
        parseMakerCourse("0\n" + heights + "\n1\n" + k.item + "\n", m);
        ASSERT_EQ(m.items.size(), k.kept ? 1u : 0u) << k.item;
        if (!k.kept) continue;
        EXPECT_EQ(m.items[0].column, k.column) << k.item;
        EXPECT_EQ(m.items[0].row, k.row) << k.item;
    }
}

TEST(MakerFile, NonsenseReadsAsFarAsItMakesSense) {
    std::string heights150 = "1\n";
    for (int i = 0; i < kMakerColumns; ++i) heights150 += "2 ";
    struct Case {
        const char* what;
        std::string text;
        int theme;
        std::size_t items;
    };
    const Case cases[] = {
        {"ten megabytes of digits", std::string(10 << 20, '7'), 0, 1},
        {"not a number", "nan inf -nan\n", 0, 1},
        {"negative everything", "-4\n-1 -1 -1\n-3\n", 0, 1},
        {"a huge count, then nothing", heights150 + "\n99999999999\n", 1, 0},
    };
    for (const Case& c : cases) {
        MakerCourse m = clearedMakerCourse();
        parseMakerCourse(c.text, m);
        EXPECT_EQ(m.theme, c.theme) << c.what;
        EXPECT_EQ(m.items.size(), c.items) << c.what;
        for (int col = 0; col < kMakerSolidColumns; ++col) EXPECT_GE(m.heights[std::size_t(col)], 1) << c.what;
    }
}

TEST(MakerFile, SlotsLiveInTheAppDataFolder) {
    TempAppData app;
    // Slot numbers start at 0, while file names start at maker1.
    EXPECT_EQ(makerFilePath(2), app.dir() + "maker3.txt");
    MakerCourse c = clearedMakerCourse();
    // Loading a slot whose file does not exist returns false.
    EXPECT_FALSE(loadMakerCourse(makerFilePath(0), c));
    c.theme = 3;
    ASSERT_TRUE(saveMakerCourse(makerFilePath(0), c));
    MakerCourse back;
    ASSERT_TRUE(loadMakerCourse(makerFilePath(0), back));
    EXPECT_EQ(back.theme, 3);
}

TEST(MakerBuild, TheGridBecomesAStaircaseWithItsPieces) {
    MakerCourse m = clearedMakerCourse();
    m.heights[5] = 0;
    m.heights[6] = 4;
    m.items = {{PieceCloud, 10, 5}, {PieceMovingCloud, 20, 4}, {PieceSpring, 6, 0}, {PieceHazard, 8, 0},
               {PieceCrawler, 9, 0}, {PieceBuzzer, 11, 3}, {PieceGem, 12, 2}, {PieceDashPanel, 13, 0},
               {PieceSpikes, 14, 0}, {0, 15, 0}};
    Course c = buildCourse(m);
    EXPECT_FALSE(c.autoObjects);
    // Each of the 150 columns gives two ground points. Height 2 puts the top at y 520 and height 4
    // at 440. Pit column 5 drops to y 900, starting at x 5*40+1 = 201.
    ASSERT_EQ(c.groundLine.size(), 300u);
    EXPECT_EQ(c.groundLine[0], sf::Vector2f(0.f, 520.f));
    EXPECT_EQ(c.groundLine[1], sf::Vector2f(40.f, 520.f));
    EXPECT_EQ(c.groundLine[10], sf::Vector2f(201.f, 900.f));  // a pit
    EXPECT_EQ(c.groundLine[12], sf::Vector2f(241.f, 440.f));
    EXPECT_EQ(c.goal, sf::Vector2f(40.f * 147.f, 472.f));  // no Goal item: the default
    // A cloud at column 10, row 5 becomes a 120 by 20 platform at x 400, y 10+5*40 = 210.
    EXPECT_EQ(c.platforms.at(0), sf::FloatRect(400.f, 210.f, 120.f, 20.f));
    EXPECT_EQ(c.movingClouds.at(0).base, sf::Vector2f(860.f, 170.f));
    EXPECT_EQ(c.movingClouds.at(0).position, c.movingClouds.at(0).base);
    // Ground pieces stand on their column's top, centred: a spring at column 6 is at (6*40+20,
    // 440) and a crawler sits 14 above y 520.
    EXPECT_EQ(c.springs.at(0), sf::Vector2f(260.f, 440.f));
    EXPECT_EQ(c.hazards.at(0).phase, 2.f);
    EXPECT_EQ(c.badniks.at(0).y, 520.f - 14.f);
    EXPECT_EQ(c.badniks.at(1).kind, BadnikKind::Buzzer);
    EXPECT_EQ(c.badniks.at(1).y, 140.f);
    // A gem at column 12, row 2 becomes (12*40+20, 20+2*40) = (500, 100), and a buzzer at row 3 is
    // at y 140.
    EXPECT_EQ(c.gems.at(0), sf::Vector2f(500.f, 100.f));
    EXPECT_EQ(c.dashPanels.at(0).direction, 1.f);
    EXPECT_EQ(c.spikes.size(), 1u);
    EXPECT_EQ(c.waterLevel, kNoWater);

    m.items = {{PieceGoal, 100, 0}};
    m.theme = 2;
    m.heights[21] = 0;
    c = buildCourse(m);
    // A Goal item at column 100 sits at x 100*40+20 = 4020, 48 above the ground top.
    EXPECT_EQ(c.goal, sf::Vector2f(4020.f, 520.f - 48.f));
    EXPECT_EQ(c.waterLevel, 200.f);
    // Theme 2 adds water at 200 and a vent every 15 columns from 6. Of those ten columns, pit
    // column 21 gets none.
    ASSERT_EQ(c.airVents.size(), 9u);  // columns 6, 36, ... 141; 21 is a pit
    EXPECT_EQ(c.airVents[0], sf::Vector2f(260.f, 440.f));
}

}  // namespace

namespace {

// Every edit, including a two-paint drag, saves a snapshot first. Undo must then return each
// earlier course in order, and redo each later one.
TEST(MakerHistory, UndoAndRedoWalkBackAndForthThroughEveryEdit) {
    MakerEditor e;
    std::vector<MakerCourse> seen{e.course};
    auto edit = [&](auto change) {
        rememberForUndo(e);
        change(e.course);
        seen.push_back(e.course);
    };
    edit([](MakerCourse& c) { paintGround(c, 10, 3); paintGround(c, 11, 4); });  // one drag
    edit([](MakerCourse& c) { placePiece(c, PieceSpring, 10, 2); });
    edit([](MakerCourse& c) { placePiece(c, PieceCloud, 20, 5); });
    edit([](MakerCourse& c) { eraseAt(c, 10, 2); });
    edit([](MakerCourse& c) { placePiece(c, PieceGoal, 70, 0); });
    for (int i = int(seen.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(undoMakerEdit(e));
        EXPECT_TRUE(sameMakerCourse(e.course, seen[std::size_t(i)])) << i;
    }
    EXPECT_FALSE(undoMakerEdit(e));
    for (std::size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(redoMakerEdit(e));
        EXPECT_TRUE(sameMakerCourse(e.course, seen[i])) << i;
    }
    EXPECT_FALSE(redoMakerEdit(e));
    undoMakerEdit(e);
    edit([](MakerCourse& c) { c.theme = 3; });  // a new edit drops what could be redone
    EXPECT_FALSE(redoMakerEdit(e));
}

// After 250 remembered edits, only the last 200 can be undone.
TEST(MakerHistory, KeepsTwoHundredSteps) {
    MakerEditor e;
    for (int i = 0; i < 250; ++i) {
        rememberForUndo(e);
        e.course.theme = i % 5;
    }
    int undone = 0;
    while (undoMakerEdit(e)) ++undone;
    EXPECT_EQ(undone, 200);
}

}  // namespace
