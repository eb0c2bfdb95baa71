/*
 * Builds the cell table behind BoxGrid. The constructor lays a grid of 64-pixel cells over the
 * area, and add files a box's index in each cell from its top-left corner's cell to its
 * bottom-right corner's cell.
 */
#include "game/course/box_grid.h"

#include <cmath>

namespace {

constexpr float kCell = 64.f;
constexpr int kMaxSide = 512;  // cells along a side, whatever the area

// A length below one cell counts as one cell, so a 10-wide area gets 1 column, and a 1000-wide
// area gets ceil(1000 / 64) = 16 columns.
int sideCount(float length) {
    return std::clamp(static_cast<int>(std::ceil(std::max(length, kCell) / kCell)), 1, kMaxSide);
}

}  // namespace

BoxGrid::BoxGrid(sf::FloatRect area)
    : left_(area.left), top_(area.top), columns_(sideCount(area.width)), rows_(sideCount(area.height)),
      perColumn_(float(columns_) / std::max(area.width, kCell)), perRow_(float(rows_) / std::max(area.height, kCell)),
      cells_(static_cast<std::size_t>(columns_ * rows_)) {}

// Calling add twice with one index files it twice in each covered cell.
void BoxGrid::add(int index, const sf::FloatRect& box) {
    const int right = cellOf(box.left + box.width, left_, perColumn_, columns_);
    const int bottom = cellOf(box.top + box.height, top_, perRow_, rows_);
    for (int r = cellOf(box.top, top_, perRow_, rows_); r <= bottom; ++r)
        for (int c = cellOf(box.left, left_, perColumn_, columns_); c <= right; ++c)
            cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(index);
}
