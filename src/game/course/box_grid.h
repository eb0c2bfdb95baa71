#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <algorithm>
#include <vector>

// Which of many boxes may hold a point, without looking at them all: each
// box is filed under every cell of a coarse grid it covers, and a point's
// cell lists the boxes that may hold it, in the order they were added.
// Boxes and points beyond the grid's area are taken to its edge cells, so a
// cell's list never misses a box that holds the point; the caller still
// tests each box it gets.
class BoxGrid {
public:
    // area: where the points asked about mostly lie.
    explicit BoxGrid(sf::FloatRect area);
    // box: left, top, width, height (edges included).
    void add(int index, const sf::FloatRect& box);
    const std::vector<int>& at(sf::Vector2f point) const {
        return cells_[static_cast<std::size_t>(cellOf(point.y, top_, perRow_, rows_) * columns_ +
                                               cellOf(point.x, left_, perColumn_, columns_))];
    }

private:
    // Cells per pixel along a side and the cell count: a value's cell,
    // rising with the value and kept inside the grid.
    static int cellOf(float v, float origin, float perPixel, int count) {
        const float at = (v - origin) * perPixel;
        if (!(at > 0.f)) return 0;  // also a value that is not a number
        return static_cast<int>(std::min(at, static_cast<float>(count - 1)));
    }

    float left_, top_;
    int columns_, rows_;
    float perColumn_, perRow_;
    std::vector<std::vector<int>> cells_;
};
