// The special stage seen from above: the 25 x 25 cells round the runner on
// a wrapping grid, turned so the runner always heads up the screen.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "game/draw/draw_round.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"
#include "game/draw/stage_draw.h"

using namespace objdraw;

namespace {

// The side of one grid cell in world pixels; positions in cells are multiplied by it.
constexpr float kCell = 48.f;
constexpr int kReach = 12;  // cells drawn on each side of the runner

struct Palette {
    sf::Color even, odd;
};
Palette paletteOf(const SpecialStageState& s) {
    if (s.divine) return {sf::Color(140, 100, 25), sf::Color(200, 160, 60)};
    return {sf::Color(70, 35, 140), sf::Color(110, 60, 190)};
}

// C++ % keeps the sign of the left operand, so the size is added and % taken again to bring
// negative indices into range: -1 becomes size - 1.
int wrapped(int v) { return ((v % kSpecialGridSize) + kSpecialGridSize) % kSpecialGridSize; }

// A screen-space offset as the turned board needs it, so highlights and
// shadows keep to the same side of the spheres whichever way the view faces.
sf::Vector2f screenOffset(sf::Vector2f offset, float viewAngle) {
    // Degrees to radians, then the plain 2D rotation: at 90 degrees the offset (1, 0) becomes (0,
    // 1).
    float a = viewAngle * 3.14159265f / 180.f;
    return {offset.x * std::cos(a) - offset.y * std::sin(a), offset.x * std::sin(a) + offset.y * std::cos(a)};
}

void drawBoard(const SpecialStageState& s, sf::RenderTarget& target) {
    Palette palette = paletteOf(s);
    sf::Vector2f shadowAt = screenOffset({2.f, 3.f}, s.viewAngle), lightAt = screenOffset({-5.f, -5.f}, s.viewAngle);
    // The runner's position is in cells; rounding picks the nearest cell as the middle of the
    // drawn window, so the window jumps by one whole cell as the runner passes a half cell.
    int cx = int(std::lround(s.position.x)), cy = int(std::lround(s.position.y));
    sf::VertexArray cells(sf::Triangles), spheres(sf::Triangles);
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            // c and r stay unwrapped so the centres keep going past the grid's edge and the board
            // scrolls on, while the wrapped indices pick colour and contents, repeating the grid.
            int c = cx + dx, r = cy + dy;
            sf::Vector2f centre(float(c) * kCell, float(r) * kCell);
            bool even = (wrapped(r) + wrapped(c)) % 2 == 0;
            addRect(cells, centre.x - kCell / 2.f, centre.y - kCell / 2.f, kCell, kCell,
                    even ? palette.even : palette.odd);
            // The grid is indexed row first.
            std::uint8_t cell = s.grid[size_t(wrapped(r))][size_t(wrapped(c))];
            if (cell == CellEmpty) continue;
            // Any filled cell that is not CellBlue is drawn red.
            sf::Color colour = cell == CellBlue ? sf::Color(40, 110, 255) : sf::Color(230, 40, 50);
            // Shadow, body and highlight go into one array in that order, so each later layer
            // covers the earlier ones.
            addDisc(spheres, centre + shadowAt, 15.f, sf::Color(0, 0, 0, 70), 24);
            addGlow(spheres, centre, 15.f, mix(colour, sf::Color::White, 0.25f), mix(colour, sf::Color::Black, 0.2f), 24);
            addDisc(spheres, centre + lightAt, 5.f, sf::Color::White, 12);
        }
    // Cells are drawn before spheres so the spheres sit on the squares.
    target.draw(cells);
    target.draw(spheres);
}

// The landing cell's ring and the shadow under the runner.
void drawJumpMarks(const SpecialStageState& s, sf::RenderTarget& target, sf::Vector2f runner) {
    sf::Vector2i step = specialStep(s.direction);
    // Cells still to travel in this jump: a length of 2 with 0.5 done puts the ring 1.5 cells
    // ahead along the direction's step.
    float ahead = s.jumpLength - s.jumpProgress;
    sf::Vector2f landing = runner + sf::Vector2f(float(step.x), float(step.y)) * (ahead * kCell);
    sf::CircleShape ring(18.f, 32);
    ring.setOrigin(18.f, 18.f);
    ring.setPosition(landing);
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineThickness(3.f);
    ring.setOutlineColor(sf::Color::White);
    target.draw(ring);
    // The shadow is drawn after the ring and before the body that drawSpecialStage draws later, so
    // it lies under the runner.
    sf::CircleShape shadow(20.f, 24);
    shadow.setOrigin(20.f, 20.f);
    shadow.setPosition(runner);
    shadow.setFillColor(sf::Color(0, 0, 0, 150));
    target.draw(shadow);
}

void drawTexts(const PlayScene& scene, sf::RenderTarget& target) {
    const SpecialStageState& s = scene.world.special;
    std::string text = specialStageText(s, scene.world.keyNames);
    // While running only the small line at the top shows; other phases get a panel and larger
    // text.
    if (s.phase == SpecialPhase::Running) {
        drawStageText(scene, target, text, 26, {400.f, 30.f}, sf::Color::White);
        return;
    }
    // Won is yellow, Lost pink, any other phase white.
    sf::Color colour = s.phase == SpecialPhase::Won ? sf::Color(255, 230, 120)
                       : s.phase == SpecialPhase::Lost ? sf::Color(255, 150, 150)
                                                        : sf::Color::White;
    sf::RectangleShape panel({600.f, 280.f});
    panel.setPosition(100.f, 160.f);
    panel.setFillColor(sf::Color(10, 5, 30, 170));
    panel.setOutlineThickness(3.f);
    panel.setOutlineColor(s.divine ? sf::Color(255, 210, 100) : sf::Color(140, 120, 255));
    target.draw(panel);
    drawStageText(scene, target, text, 28, {400.f, 300.f}, colour);
}

}  // namespace

void drawStageText(const PlayScene& scene, sf::RenderTarget& target, const std::string& text, unsigned size,
                   sf::Vector2f centre, sf::Color colour) {
    // With no font nothing is drawn.
    if (!scene.font) return;
    std::vector<std::string> lines;
    // Splits on '\n'; an empty text gives one empty line, and a trailing newline an empty last
    // line.
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    float step = scene.font->getLineSpacing(size);
    // Starts half the block's height above the centre: 3 lines with a spacing of 30 around y 300
    // start at 255.
    float top = centre.y - step * float(lines.size()) / 2.f;
    for (size_t i = 0; i < lines.size(); ++i) {  // every line centred on its own
        sf::Text t(lines[i], *scene.font, size);
        t.setFillColor(colour);
        // The outline takes the fill's alpha so faded text fades its outline too.
        t.setOutlineColor(sf::Color(15, 5, 35, colour.a));
        t.setOutlineThickness(3.f);
        sf::FloatRect b = t.getLocalBounds();
        // The origin is the line's horizontal middle and its top; rounding keeps glyphs on whole
        // pixels.
        t.setOrigin(std::round(b.left + b.width / 2.f), 0.f);
        t.setPosition(std::round(centre.x), std::round(top + step * float(i)));
        target.draw(t);
    }
}

void drawSpecialStage(const PlayScene& scene, sf::RenderTarget& target) {
    const SpecialStageState& s = scene.world.special;
    // The caller's view is saved here and put back at the end.
    sf::View previous = target.getView();
    sf::View screen = rounddraw::screenView(scene.view);
    // The board, 25 cells across, covers the screen at any angle.

    sf::Vector2f runner = s.position * kCell;
    // The board view is the screen view moved onto the runner and turned, so the runner stays at
    // the screen's centre.
    sf::View board = screen;
    board.setCenter(runner);
    board.setRotation(s.viewAngle);
    target.setView(board);
    drawBoard(s, target);
    float share = specialJumpShare(s);
    // The ring and shadow show only while cells of a jump remain.
    if (s.jumpCellsLeft > 0) drawJumpMarks(s, target, runner);
    // The body swells over a jump: a share of 0 gives 0.8, a share of 0.5 gives 0.8 + 0.5 = 1.3.
    float scale = 0.8f + 0.5f * std::sin(3.14159265f * share);
    drawPlayerBodyAt(target, scene, runner, scale);

    // Texts go in the unturned screen view so they stay upright.
    target.setView(screen);
    drawTexts(scene, target);
    target.setView(previous);
}
