// The grid that files a course's objects for the play-through check must
// never leave out a box that holds the point asked about, wherever the box
// and the point lie, inside its area or beyond it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/course/box_grid.h"

namespace {

bool holds(const sf::FloatRect& b, sf::Vector2f p) {
    return p.x >= b.left && p.x <= b.left + b.width && p.y >= b.top && p.y <= b.top + b.height;
}

TEST(BoxGrid, EveryBoxHoldingAPointIsListedInOrder) {
    const std::vector<sf::FloatRect> boxes = {
        {100, 100, 50, 20},     // inside
        {-500, -900, 80, 40},   // above and left of the area
        {5900, 700, 400, 900},  // across its right and bottom edges
        {-1e6f, 0, 2e6f, 1},    // far wider than the area
        {64, 64, 0, 0},         // a point on cell edges
        {0, 0, 6000, 600},      // the whole area
        {3000, 300, -10, 10},   // negative width: holds nothing
    };
    BoxGrid grid({0, 0, 6000, 600});
    for (std::size_t i = 0; i < boxes.size(); ++i) grid.add(int(i), boxes[i]);
    for (float x : {-1e7f, -460.f, 0.f, 63.99f, 64.f, 125.f, 3000.f, 5999.f, 6000.f, 6100.f, 1e7f})
        for (float y : {-1e7f, -880.f, 0.f, 0.5f, 64.f, 110.f, 300.f, 600.f, 800.f, 1e7f}) {
            const std::vector<int>& listed = grid.at({x, y});
            EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (holds(boxes[i], {x, y}))
                    EXPECT_NE(std::find(listed.begin(), listed.end(), int(i)), listed.end())
                        << "box " << i << " at " << x << ", " << y;
        }
}

}  // namespace
