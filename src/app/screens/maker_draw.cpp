/*
 * Draws the course maker. drawMakerWorld paints, from the camera's left edge cameraX, the theme
 * zone's sky gradient, a cell grid, the ground columns, a blue band for theme 2, the start flag,
 * the placed items and the pointer preview. drawMakerBars paints the palette bar, the bottom
 * button bar, the status line and any message. Both read the course, the chosen piece and the
 * camera from gs.maker, and colours come from the zone picked by the current world and the course
 * theme. drawMakerIcon is shared by the palette, the placed items and the cursor, so a piece looks
 * the same everywhere at different scales.
 */
#include "app/screens/maker_draw.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <cmath>

#include "app/game_state.h"
#include "app/maker_play.h"
#include "game/cast/zones.h"
#include "maker/build_course.h"

namespace {

// The course theme picks a zone within the player's current world, so the same course can take
// different colours in different worlds.
const Zone& themeZone(const GameState& gs) { return zoneAt(gs.world.progress.world, gs.maker.course.theme); }

void rect(sf::RenderTarget& t, sf::Vector2f at, sf::Vector2f size, sf::Color fill, float outline = 0.f,
          sf::Color edge = sf::Color::Transparent) {
    sf::RectangleShape r(size);
    r.setPosition(at);
    r.setFillColor(fill);
    r.setOutlineThickness(outline);
    r.setOutlineColor(edge);
    t.draw(r);
}

void circle(sf::RenderTarget& t, sf::Vector2f centre, float radius, sf::Color fill, std::size_t points = 24) {
    sf::CircleShape c(radius, points);
    // Setting the origin to the radius makes the position the circle's centre.
    c.setOrigin(radius, radius);
    c.setPosition(centre);
    c.setFillColor(fill);
    t.draw(c);
}

void triangle(sf::RenderTarget& t, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Color fill) {
    sf::ConvexShape s(3);
    s.setPoint(0, a);
    s.setPoint(1, b);
    s.setPoint(2, c);
    s.setFillColor(fill);
    t.draw(s);
}

void text(const GameState& gs, sf::RenderTarget& t, const std::string& s, unsigned size, sf::Vector2f at,
          sf::Color colour = sf::Color::White) {
    sf::Text x(s, gs.font, size);
    x.setPosition(at);
    x.setFillColor(colour);
    x.setOutlineThickness(2.f);
    x.setOutlineColor(sf::Color(10, 10, 30));
    t.draw(x);
}

void drawSky(const GameState& gs, sf::RenderTarget& t, float left) {
    const Zone& z = themeZone(gs);
    // Four strip vertices: the top pair takes skyTop and the bottom pair skyBottom, so the colour
    // blends vertically over the 800x600 area starting at left.
    sf::VertexArray sky(sf::TriangleStrip, 4);
    sky[0] = sf::Vertex({left, 0.f}, z.skyTop);
    sky[1] = sf::Vertex({left + 800.f, 0.f}, z.skyTop);
    sky[2] = sf::Vertex({left, 600.f}, z.skyBottom);
    sky[3] = sf::Vertex({left + 800.f, 600.f}, z.skyBottom);
    t.draw(sky);
}

void drawGrid(sf::RenderTarget& t, float left) {
    sf::VertexArray lines(sf::Lines);
    sf::Color c(255, 255, 255, 40);
    // Starts at the last cell line at or left of the camera so lines stay on cell edges while
    // scrolling; with 40-pixel cells, a left of 130 starts at 120.
    for (float x = std::floor(left / kMakerCell) * kMakerCell; x <= left + 800.f; x += kMakerCell) {
        lines.append({{x, 0.f}, c});
        lines.append({{x, 600.f}, c});
    }
    for (float y = 0.f; y <= 600.f; y += kMakerCell) {
        lines.append({{left, y}, c});
        lines.append({{left + 800.f, y}, c});
    }
    t.draw(lines);
}

void drawGround(const GameState& gs, sf::RenderTarget& t, int first, int last) {
    const Zone& z = themeZone(gs);
    for (int col = first; col <= last; ++col) {
        // One height per column, counted in cells from the bottom: h 3 puts the top at 600 - 3
        // cells and fills down to 600; zero or less draws nothing.
        int h = gs.maker.course.heights[std::size_t(col)];
        if (h <= 0) continue;
        float top = 600.f - kMakerCell * float(h);
        rect(t, {kMakerCell * float(col), top}, {kMakerCell, 600.f - top}, z.groundTop);
        // A 6-pixel edgeTop strip over the column's top.
        rect(t, {kMakerCell * float(col), top}, {kMakerCell, 6.f}, z.edgeTop);
    }
}

void drawStartFlag(const GameState& gs, sf::RenderTarget& t) {
    // The flag stands on column 2's ground; any ground y below 600 is clamped to the bottom edge.
    float ground = makerGroundY(gs.maker.course, 2);
    if (ground > 600.f) ground = 600.f;
    rect(t, {98.f, ground - 70.f}, {4.f, 70.f}, sf::Color(230, 230, 230));
    triangle(t, {102.f, ground - 70.f}, {132.f, ground - 60.f}, {102.f, ground - 50.f}, sf::Color(60, 200, 90));
}

// Under the pointer: the cell and a preview of the piece.
void drawCursor(const GameState& gs, sf::RenderTarget& t) {
    sf::Vector2f p = makerPointer(gs);
    // makerPointer gives screen coordinates; there is no cursor over the piece bar or at or below
    // the grid bottom.
    if (p.y < kMakerBarTop || p.y >= kMakerGridBottom) return;
    // Adding cameraX turns screen x into a course column, while the row uses screen y unchanged.
    int column = int(std::floor((p.x + gs.maker.cameraX) / kMakerCell)), row = int(std::floor(p.y / kMakerCell));
    if (column < 0 || column >= kMakerColumns || row < 0 || row >= kMakerRows) return;
    bool eraser = gs.maker.piece == PieceEraser;
    // The cell is placed in course coordinates (column times cell), the same frame drawGround
    // uses.
    sf::Vector2f cell(kMakerCell * float(column), kMakerCell * float(row));
    rect(t, cell, {kMakerCell, kMakerCell}, sf::Color(255, 255, 255, 40), 2.f,
         eraser ? sf::Color(255, 80, 80) : sf::Color(255, 255, 255, 160));
    // Ground and the eraser show only the outline, which is red for the eraser; other pieces also
    // preview their icon at the cell centre.
    if (!eraser && gs.maker.piece != PieceGround) drawMakerIcon(t, gs.maker.piece, cell + sf::Vector2f(20.f, 20.f), 1.f);
}

}  // namespace

void drawMakerIcon(sf::RenderTarget& t, int piece, sf::Vector2f c, float s) {
    // at() scales offsets around c, and box() scales sizes too, so each icon is laid out for a
    // 40-pixel cell at s = 1.
    auto at = [&](float dx, float dy) { return c + sf::Vector2f(dx * s, dy * s); };
    auto box = [&](float dx, float dy, float w, float h, sf::Color col) { rect(t, at(dx, dy), {w * s, h * s}, col); };
    switch (piece) {
        case PieceGround: box(-16, -4, 32, 20, sf::Color(150, 105, 60)); box(-16, -10, 32, 6, sf::Color(90, 200, 80)); break;
        case PieceCloud:
        case PieceMovingCloud:
            box(-18, -2, 36, 10, sf::Color(245, 248, 255));
            circle(t, at(-7, -3), 8 * s, sf::Color(245, 248, 255));
            circle(t, at(7, -5), 9 * s, sf::Color(245, 248, 255));
            if (piece == PieceMovingCloud) {
                triangle(t, at(-19, 12), at(-12, 9), at(-12, 15), sf::Color(90, 120, 220));
                triangle(t, at(19, 12), at(12, 9), at(12, 15), sf::Color(90, 120, 220));
            }
            break;
        case PieceSpring:
            box(-12, 8, 24, 8, sf::Color(120, 120, 130));
            for (int i = 0; i < 3; ++i) box(-9, 2.f - 6.f * float(i), 18, 3, sf::Color(200, 200, 210));
            box(-14, -14, 28, 6, sf::Color(230, 50, 50));
            break;
        case PieceDashPanel:
            box(-16, 4, 32, 12, sf::Color(60, 60, 80));
            triangle(t, at(-10, 6), at(4, 10), at(-10, 14), sf::Color(255, 220, 60));
            triangle(t, at(0, 6), at(14, 10), at(0, 14), sf::Color(255, 220, 60));
            break;
        case PieceSpikes:
            for (int i = 0; i < 3; ++i) {
                float x = -15.f + 10.f * float(i);
                triangle(t, at(x, 16), at(x + 5, -8), at(x + 10, 16), sf::Color(200, 200, 215));
            }
            break;
        case PieceHazard:
            circle(t, at(0, 4), 12 * s, sf::Color(255, 120, 30));
            circle(t, at(0, 6), 6 * s, sf::Color(255, 230, 90));
            break;
        case PieceCrawler:
            circle(t, at(0, 0), 11 * s, sf::Color(220, 40, 40));
            circle(t, at(-7, 12), 5 * s, sf::Color(40, 40, 50));
            circle(t, at(7, 12), 5 * s, sf::Color(40, 40, 50));
            circle(t, at(4, -3), 3 * s, sf::Color::White);
            break;
        case PieceBuzzer:
            circle(t, at(0, 2), 10 * s, sf::Color(240, 200, 40));
            circle(t, at(-10, -8), 6 * s, sf::Color(200, 230, 255, 200));
            circle(t, at(10, -8), 6 * s, sf::Color(200, 230, 255, 200));
            box(-8, 0, 16, 3, sf::Color(40, 40, 50));
            break;
        case PieceGem:
            triangle(t, at(0, -14), at(10, 0), at(-10, 0), sf::Color(90, 230, 255));
            triangle(t, at(-10, 0), at(10, 0), at(0, 14), sf::Color(60, 190, 230));
            break;
        case PieceGoal:
            box(-2, -18, 4, 36, sf::Color(230, 230, 230));
            circle(t, at(0, -10), 9 * s, sf::Color(255, 220, 60));
            circle(t, at(0, -10), 4 * s, sf::Color(90, 160, 255));
            break;
        case PieceEraser:
            box(-14, -8, 20, 16, sf::Color(255, 150, 170));
            box(6, -8, 8, 16, sf::Color(90, 120, 220));
            break;
        // An unknown piece number draws nothing.
        default: break;
    }
}

void drawMakerWorld(const GameState& gs, sf::RenderTarget& t) {
    float left = gs.maker.cameraX;
    drawSky(gs, t, left);
    drawGrid(t, left);
    // The visible columns are the one under the left edge (at least 0) through the one under the
    // right edge (at most kMakerColumns - 1); e.g. left 130 gives 3 to 23. drawGround indexes
    // heights with these.
    int first = std::max(0, int(left / kMakerCell)), last = std::min(kMakerColumns - 1, int((left + 800.f) / kMakerCell));
    drawGround(gs, t, first, last);
    // Theme 2 adds a translucent blue band over the lower 400 pixels of the view.
    if (gs.maker.course.theme == 2) rect(t, {left, 200.f}, {800.f, 400.f}, sf::Color(30, 120, 200, 70));
    drawStartFlag(gs, t);
    for (const MakerItem& it : gs.maker.course.items) {
        // first - 3 keeps items anchored up to three columns left of view, such as three-cell
        // clouds whose body still shows.
        if (it.column < first - 3 || it.column > last) continue;
        sf::Vector2f centre(kMakerCell * float(it.column) + 20.f, kMakerCell * float(it.row) + 20.f);
        // Clouds are anchored at their left cell, so the icon moves to the middle cell.
        if (it.type == PieceCloud || it.type == PieceMovingCloud) centre.x += kMakerCell;  // three cells wide
        // The goal is drawn at double scale.
        drawMakerIcon(t, it.type, centre, it.type == PieceGoal ? 2.f : 1.f);
    }
    drawCursor(gs, t);
}

void drawMakerBars(const GameState& gs, sf::RenderTarget& t) {
    const MakerEditor& e = gs.maker;
    rect(t, {0.f, 0.f}, {800.f, 64.f}, sf::Color(25, 25, 50, 230));
    for (int i = 0; i < kMakerPieceCount; ++i) {
        // Palette slot i is piece number i: it sits at x 8 + 62 * i, 52 wide, and is highlighted
        // when it is the chosen piece.
        bool on = i == e.piece;
        rect(t, {8.f + 62.f * float(i), 6.f}, {52.f, 56.f}, on ? sf::Color(90, 90, 160) : sf::Color(50, 50, 80), 2.f,
             on ? sf::Color(255, 220, 90) : sf::Color(100, 100, 140));
        drawMakerIcon(t, i, {34.f + 62.f * float(i), 34.f}, 0.42f * 2.f);
    }
    rect(t, {0.f, 540.f}, {800.f, 60.f}, sf::Color(25, 25, 50, 230));
    for (const MakerButtonPlace& b : makerButtons()) {
        rect(t, {b.x, b.y}, {b.width, b.height}, sf::Color(55, 55, 85), 2.f, sf::Color(140, 140, 200));
        sf::Text label(makerButtonLabel(gs, b.which), gs.font, 18);
        sf::FloatRect r = label.getLocalBounds();
        // Setting the origin at the bounds' centre, including their left and top offsets, centres
        // the label exactly in the button box.
        label.setOrigin(r.left + r.width / 2.f, r.top + r.height / 2.f);
        label.setPosition(b.x + b.width / 2.f, b.y + b.height / 2.f);
        t.draw(label);
    }
    // A leading "* " marks unsaved changes.
    text(gs, t, std::string(e.unsaved ? "* " : "") + "ZELK MAKER  -  " + makerPieceName(e.piece) +
                    "    Left click: place    Right click: erase    A / D: scroll",
         14, {10.f, 66.f});
    // The message shows only while messageTime is positive.
    if (e.messageTime > 0.f) text(gs, t, e.message, 20, {70.f, 500.f}, sf::Color(255, 230, 140));
}
