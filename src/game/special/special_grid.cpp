/*
 * Builds the 16 x 16 sphere layout cell by cell from distance rules, and gives each level's
 * starting speed. Ordinary levels use square rings by Chebyshev distance from cell (8, 8); divine
 * levels use diamond rings by Manhattan distance. More red rules switch on as the level rises.
 * countCells tells the stage how many blue spheres it must clear.
 */
#include "game/special/special_grid.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::uint8_t ordinaryCell(int level, int r, int c) {
    // For example, cell r = 3, c = 10 has d = max(2, 5) = 5 and is blue. The first rule that
    // matches wins, so a blue ring cell never turns red.
    int d = std::max(std::abs(c - 8), std::abs(r - 8));
    if (d == 2 || d == 5) return CellBlue;
    if (level >= 2 && d == 7 && (r + c) % 2 == 0) return CellBlue;
    if (level >= 1 && d > 2 && c % 4 == 0 && r % 4 == 0) return CellRed;
    if (level >= 3 && d == 4 && (r + c) % 2 == 0) return CellRed;
    if (level >= 5 && d == 6 && (r + c) % 4 == 0) return CellRed;
    return CellEmpty;
}

std::uint8_t divineCell(int k, int r, int c) {
    // For example, cell r = 8, c = 11 has s = 3 and is blue.
    int s = std::abs(c - 8) + std::abs(r - 8);
    if (s == 3 || s == 6) return CellBlue;
    if (k >= 2 && s == 10 && (r + c) % 2 == 0) return CellBlue;
    if (s == 5 && c % 2 == 0) return CellRed;
    if (k >= 1 && s >= 7 && c % 4 == 2 && r % 4 == 2) return CellRed;
    if (k >= 3 && s == 8 && c % 3 == 0) return CellRed;
    if (k >= 5 && s == 7 && r % 3 == 0) return CellRed;
    return CellEmpty;
}

}  // namespace

SpecialGrid buildSpecialGrid(int level) {
    SpecialGrid grid{};
    for (int r = 0; r < kSpecialGridSize; ++r)
        for (int c = 0; c < kSpecialGridSize; ++c)
            grid[size_t(r)][size_t(c)] = level >= kFirstDivineLevel ? divineCell(level - kFirstDivineLevel, r, c)
                                                                  : ordinaryCell(level, r, c);
    return grid;
}

float specialBaseSpeed(int level) {
    // Level 7 starts at 3.8 and level 13 at 4.52.
    if (level >= kFirstDivineLevel) return 3.8f + 0.12f * float(level - kFirstDivineLevel);
    // The two ordinary formulas meet at level 4 (4.2 both ways); level 6 gives 4.4.
    if (level <= 4) return 3.0f + 0.3f * float(level);
    return 4.2f + 0.1f * float(level - 4);
}

int countCells(const SpecialGrid& grid, std::uint8_t kind) {
    int n = 0;
    for (const auto& row : grid) n += int(std::count(row.begin(), row.end(), kind));
    return n;
}
