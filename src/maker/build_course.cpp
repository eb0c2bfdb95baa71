/*
 * Converts a maker grid into a Course. Each column becomes one flat ground segment, and each
 * placed piece is translated from grid cells to pixels. Ground pieces stand on their column's
 * ground top; free pieces sit at their row. The water theme adds a water level and air vents.
 * makerGroundY is the height rule the course and its pieces share.
 */
#include "maker/build_course.h"

#include <algorithm>

namespace {

constexpr int kWaterTheme = 2;
constexpr float kWaterSurface = 200.f;

void addGround(Course& c, const MakerCourse& m) {
    for (int col = 0; col < kMakerColumns; ++col) {
        float y = makerGroundY(m, col);
        float left = kMakerCell * float(col);
        // Vertical steps: each column after the first starts a pixel in.
        c.groundLine.push_back({col == 0 ? left : left + 1.f, y});
        c.groundLine.push_back({left + kMakerCell, y});
    }
}

void addItem(Course& c, const MakerCourse& m, const MakerItem& it) {
    // xc is 20 px right of the column's left edge; ry is the top of the item's row.
    float x0 = kMakerCell * float(it.column), xc = x0 + 20.f, ry = kMakerCell * float(it.row);
    // The column is clamped for the ground lookup, so an out-of-range column uses the nearest edge
    // column's ground.
    float gy = makerGroundY(m, std::clamp(it.column, 0, kMakerColumns - 1));
    switch (it.type) {
        case PieceCloud: c.platforms.push_back(makePlatform(x0, ry + 10.f, 120.f, 20.f)); break;
        case PieceMovingCloud: c.movingClouds.push_back(makeMovingCloud({x0 + 60.f, ry + 10.f}, {80.f, 0.f}, 3.f, 120.f)); break;
        case PieceSpring: c.springs.push_back({xc, gy}); break;
        case PieceDashPanel: c.dashPanels.push_back({xc, gy, 1.f}); break;
        case PieceSpikes: c.spikes.push_back({xc, gy}); break;
        // The hazard's third value cycles 0, 1, 2 with the column.
        case PieceHazard: c.hazards.push_back({xc, gy, float(it.column % 3)}); break;
        // Crawlers are centred 14 above the ground, as spawnPoint places them.
        case PieceCrawler: c.badniks.push_back({BadnikKind::Crawler, xc, gy - 14.f}); break;
        case PieceBuzzer: c.badniks.push_back({BadnikKind::Buzzer, xc, ry + 20.f}); break;
        case PieceGem: c.gems.push_back({xc, ry + 20.f}); break;
        // A Goal piece replaces the default goal set in buildCourse.
        case PieceGoal: c.goal = {xc, gy - 48.f}; break;
        default: break;
    }
}

void addWater(Course& c, const MakerCourse& m) {
    c.waterLevel = kWaterSurface;
    // Vents go at columns 6, 21, 36 and so on, only where the column has ground.
    for (int col = 6; col < kMakerColumns; col += 15)
        if (m.heights[std::size_t(col)] > 0) c.airVents.push_back({kMakerCell * float(col) + 20.f, makerGroundY(m, col)});
}

}  // namespace

float makerGroundY(const MakerCourse& maker, int column) {
    int h = maker.heights[std::size_t(std::clamp(column, 0, kMakerColumns - 1))];
    // For example, height 2 gives 600 - 2 x kMakerCell; height 0 is a pit at kPitFloor.
    return h > 0 ? 600.f - kMakerCell * float(h) : kPitFloor;
}

Course buildCourse(const MakerCourse& maker) {
    Course c;
    c.autoObjects = false;
    addGround(c, maker);
    // Set before the items so that a placed Goal overrides it.
    c.goal = {kMakerCell * 147.f, 472.f};
    for (const MakerItem& it : maker.items) addItem(c, maker, it);
    if (maker.theme == kWaterTheme) addWater(c, maker);
    return c;
}
