#pragma once
#include <array>
#include <cstdint>

// The sphere grids of the special stages: 16 x 16 cells, wrapping round in
// both directions.
constexpr int kSpecialGridSize = 16;
enum SpecialCell : std::uint8_t { CellEmpty = 0, CellBlue = 1, CellRed = 2 };
using SpecialGrid = std::array<std::array<std::uint8_t, kSpecialGridSize>, kSpecialGridSize>;  // [row][column]

// Levels 0-6 are the ordinary stage with that many Secret Stones held:
// square rings round the centre. Levels 7-13 are the divine stages of
// Divine Stones 1-7: diamond rings.
constexpr int kFirstDivineLevel = 7;
SpecialGrid buildSpecialGrid(int level);
float specialBaseSpeed(int level);  // cells per second
int countCells(const SpecialGrid& grid, std::uint8_t kind);
