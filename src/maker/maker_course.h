#pragma once
#include <array>
#include <string>
#include <vector>

// The course maker's grid: 150 columns by 15 rows of 40-pixel cells over a
// 6000 by 600 world. Ground is a height per column; everything else is an
// item from the palette.

constexpr int kMakerColumns = 150;
constexpr int kMakerRows = 15;
constexpr float kMakerCell = 40.f;
constexpr int kMakerMaxHeight = 12;
constexpr int kMakerSolidColumns = 4;  // the first columns always have ground
constexpr std::size_t kMakerItemLimit = 2000;

// The palette, by index.
enum MakerPiece : int {
    PieceGround = 0,
    PieceCloud,
    PieceMovingCloud,
    PieceSpring,
    PieceDashPanel,
    PieceSpikes,
    PieceHazard,
    PieceCrawler,
    PieceBuzzer,
    PieceGem,
    PieceGoal,
    PieceEraser,
};
constexpr int kMakerPieceCount = 12;
const std::string& makerPieceName(int piece);
// Pieces that stand on the ground and take its whole column.
bool isGroundPiece(int piece);

struct MakerItem {
    int type = PieceGoal;  // 1 to 10
    int column = 0;
    int row = 0;
};

struct MakerCourse {
    int theme = 0;  // the zone whose look, music and rules the course uses
    std::array<int, kMakerColumns> heights{};  // cells of ground, 0 (a pit) to 12
    std::vector<MakerItem> items;
};

bool sameMakerCourse(const MakerCourse& a, const MakerCourse& b);

// Every height 2 and one Goal at column 144, row 0.
MakerCourse clearedMakerCourse();

enum class FindMode { Free, Ground, Any };
// The index of the item at (column, row), or -1: free items whose footprint
// covers the cell, ground items anywhere in the column, or free first then
// ground.
int findItemAt(const MakerCourse& course, int column, int row, FindMode mode);

// What an edit did, for the editor's message line and its sound.
enum class EditResult { Nothing, Changed, NeedsGround, Occupied };

// Ground painted with a click in (column, row): height 15 - row, at most 12.
EditResult paintGround(MakerCourse& course, int column, int row);
// A piece placed at (column, row); the Goal moves there instead.
EditResult placePiece(MakerCourse& course, int piece, int column, int row);
// A right click: the item there (never the Goal), else the ground under it.
EditResult eraseAt(MakerCourse& course, int column, int row);
