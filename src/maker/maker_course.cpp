/*
 * Holds the maker grid's edit rules. A course is a height per column plus a list of items. Ground
 * pieces sit on the ground, one per column; free pieces sit on a row and may span columns.
 * paintGround, placePiece and eraseAt each report whether the course changed or why not, and
 * findItemAt is the lookup they share.
 */
#include "maker/maker_course.h"

#include <algorithm>

namespace {

bool onGrid(int column, int row) { return column >= 0 && column < kMakerColumns && row >= 0 && row < kMakerRows; }

// Columns a free piece covers from its own: clouds are three wide.
int freeWidth(int type) { return type == PieceCloud || type == PieceMovingCloud ? 3 : 1; }

}  // namespace

const std::string& makerPieceName(int piece) {
    static const std::array<std::string, kMakerPieceCount> names = {
        "Ground", "Cloud", "Moving Cloud", "Spring", "Dash Panel", "Spikes",
        "Hazard", "Crawler", "Buzzer",      "Gem",    "Goal",       "Eraser"};
    // Out-of-range pieces clamp: -1 names Ground and 99 names Eraser.
    return names[std::size_t(std::clamp(piece, 0, kMakerPieceCount - 1))];
}

bool isGroundPiece(int piece) {
    return piece == PieceSpring || piece == PieceDashPanel || piece == PieceSpikes || piece == PieceHazard ||
           piece == PieceCrawler || piece == PieceGoal;
}

bool sameMakerCourse(const MakerCourse& a, const MakerCourse& b) {
    // Items are compared in order by type, column and row, so the same items in another order
    // count as different.
    if (a.theme != b.theme || a.heights != b.heights || a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (a.items[i].type != b.items[i].type || a.items[i].column != b.items[i].column ||
            a.items[i].row != b.items[i].row)
            return false;
    return true;
}

MakerCourse clearedMakerCourse() {
    MakerCourse c;
    // Every column starts at height 2, with the single goal at column 144.
    c.heights.fill(2);
    c.items.push_back({PieceGoal, 144, 0});
    return c;
}

int findItemAt(const MakerCourse& course, int column, int row, FindMode mode) {
    // Free pieces match by row and span: a cloud at column 10 covers columns 10 to 12.
    if (mode != FindMode::Ground)
        for (std::size_t i = 0; i < course.items.size(); ++i) {
            const MakerItem& it = course.items[i];
            if (isGroundPiece(it.type) || it.row != row) continue;
            if (column >= it.column && column < it.column + freeWidth(it.type)) return int(i);
        }
    // Ground pieces match by column alone, at any row.
    if (mode != FindMode::Free)
        for (std::size_t i = 0; i < course.items.size(); ++i)
            if (isGroundPiece(course.items[i].type) && course.items[i].column == column) return int(i);
    return -1;
}

EditResult paintGround(MakerCourse& course, int column, int row) {
    if (!onGrid(column, row)) return EditResult::Nothing;
    // Height comes from the clicked row: the bottom row gives 1, higher rows more, up to
    // kMakerMaxHeight.
    int height = std::min(kMakerRows - row, kMakerMaxHeight);
    // The first kMakerSolidColumns columns can never become pits.
    if (column < kMakerSolidColumns) height = std::max(height, 1);
    if (course.heights[std::size_t(column)] == height) return EditResult::Nothing;
    course.heights[std::size_t(column)] = height;
    return EditResult::Changed;
}

EditResult placePiece(MakerCourse& course, int piece, int column, int row) {
    if (!onGrid(column, row) || piece <= PieceGround || piece >= PieceEraser) return EditResult::Nothing;
    // A goal is never added; every existing goal moves to the column and keeps its row. With no
    // goal item, nothing changes.
    if (piece == PieceGoal) {
        bool moved = false;
        for (MakerItem& it : course.items)
            if (it.type == PieceGoal && it.column != column) it.column = column, moved = true;
        return moved ? EditResult::Changed : EditResult::Nothing;
    }
    bool ground = isGroundPiece(piece);
    // A ground piece is blocked by any ground piece in the column; a free piece only by a free
    // piece covering the clicked column on that row.
    if (findItemAt(course, column, row, ground ? FindMode::Ground : FindMode::Free) >= 0) return EditResult::Occupied;
    if (ground && course.heights[std::size_t(column)] == 0) return EditResult::NeedsGround;
    // At the item limit, placing silently does nothing.
    if (course.items.size() >= kMakerItemLimit) return EditResult::Nothing;
    course.items.push_back({piece, column, row});
    return EditResult::Changed;
}

EditResult eraseAt(MakerCourse& course, int column, int row) {
    if (!onGrid(column, row)) return EditResult::Nothing;
    int found = findItemAt(course, column, row, FindMode::Any);
    if (found >= 0) {
        // The goal cannot be erased, only moved.
        if (course.items[std::size_t(found)].type == PieceGoal) return EditResult::Nothing;
        course.items.erase(course.items.begin() + found);
        return EditResult::Changed;
    }
    int& height = course.heights[std::size_t(column)];
    // A column is dug out only when the click is on or below its ground top, and never in the
    // solid columns.
    if (column < kMakerSolidColumns || height == 0 || row < kMakerRows - height) return EditResult::Nothing;
    height = 0;
    return EditResult::Changed;
}
