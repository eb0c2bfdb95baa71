/*
 * Handles the course maker's mouse, keyboard and pad input and the test play of its course. Mouse
 * and pad both edit grid cells through editCell; a press takes an undo snapshot first, and that
 * snapshot is dropped again when the course came out the same. The bar buttons are fixed
 * rectangles in menu coordinates from makerButtons. playMakerCourse builds the course and starts
 * both a round and a reach check, updateMakerCheck polls the check each frame, and returnToEditor
 * stops it and brings the editor back.
 */
#include "app/maker_play.h"

#include <SFML/Window/Keyboard.hpp>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/game_state.h"
#include "app/sound.h"
#include "game/cast/character_look.h"
#include "game/cast/zones.h"
#include "game/course/course_reach.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "maker/build_course.h"

namespace {

constexpr float kCameraStep = 400.f;
const char* const kOutOfReach = "Heads up: the goal looks out of reach.";
constexpr float kCameraSpeed = 600.f;

// Half-open: the left and top edges count, the right and bottom do not, so Theme at x 10, width
// 230 takes 10 <= x < 240.
bool hit(const MakerButtonPlace& b, sf::Vector2f p) {
    return p.x >= b.x && p.x < b.x + b.width && p.y >= b.y && p.y < b.y + b.height;
}

// The arrows sit over grid rows (y 486 to 532), so cellAt asks this to keep a click on an arrow
// from also editing the cell beneath.
bool hitArrow(sf::Vector2f p) {
    for (const MakerButtonPlace& b : makerButtons())
        if ((b.which == MakerButton::Left || b.which == MakerButton::Right) && hit(b, p)) return true;
    return false;
}

// The grid cell under a menu-space point, when it is over the grid.
bool cellAt(const MakerEditor& e, sf::Vector2f p, int& column, int& row) {
    if (p.y < kMakerBarTop || p.y >= kMakerGridBottom || hitArrow(p)) return false;
    // The camera offset turns the screen x into a course x; floor rather than truncation gives a
    // point left of zero a negative column, which the check below refuses.
    column = int(std::floor((p.x + e.cameraX) / kMakerCell));
    row = int(std::floor(p.y / kMakerCell));
    return column >= 0 && column < kMakerColumns && row >= 0 && row < kMakerRows;
}

void noteEdit(GameState& gs, EditResult r) {
    MakerEditor& e = gs.maker;
    if (r == EditResult::Changed) e.unsaved = true;
    if (r == EditResult::NeedsGround) showMakerMessage(e, "That goes on the ground!");
}

// One cell under a held or pressed button: paint, place or erase.
void editCell(GameState& gs, bool left, int column, int row, bool pressed) {
    MakerEditor& e = gs.maker;
    // The right button always erases, whatever piece is chosen; the eraser piece erases with the
    // left button too.
    bool erase = !left || e.piece == PieceEraser;
    if (erase) {
        noteEdit(gs, eraseAt(e.course, column, row));
    } else if (e.piece == PieceGround) {
        noteEdit(gs, paintGround(e.course, column, row));
    } else if (pressed) {
        EditResult r = placePiece(e.course, e.piece, column, row);
        noteEdit(gs, r);
        // The sound plays for a refused ground-only piece as well, alongside its message.
        if (r == EditResult::Changed || r == EditResult::NeedsGround) playEffect(gs, "gem");
    }
}

void press(GameState& gs, MakerButton which) {
    MakerEditor& e = gs.maker;
    switch (which) {
        case MakerButton::Theme:
            // Theme wraps through 0 to 4 and slot through 0 to 2.
            e.course.theme = (e.course.theme + 1) % 5;
            e.unsaved = true;
            break;
        case MakerButton::Slot: e.slot = (e.slot + 1) % 3; break;
        case MakerButton::Save: saveMakerSlot(e); break;
        case MakerButton::Load: loadMakerSlot(e); break;
        case MakerButton::Clear: clearMakerCourse(e); break;
        case MakerButton::Play: playMakerCourse(gs); break;
        case MakerButton::Back: leaveMaker(gs); break;
        case MakerButton::Left: moveMakerCamera(e, -kCameraStep); break;
        case MakerButton::Right: moveMakerCamera(e, kCameraStep); break;
    }
}

void clickBar(GameState& gs, sf::Vector2f p) {
    for (const MakerButtonPlace& b : makerButtons())
        if (hit(b, p)) {
            press(gs, b.which);
            return;
        }
}

}  // namespace

const std::array<MakerButtonPlace, 9>& makerButtons() {
    using B = MakerButton;
    // Each entry is button, x, y, width, height in menu coordinates; the seven bar buttons share
    // the row at y 548 and none of the nine overlap, so the first hit in clickBar is the only one.
    static const std::array<MakerButtonPlace, 9> places = {{{B::Theme, 10, 548, 230, 46}, {B::Slot, 248, 548, 92, 46},
                                                            {B::Save, 346, 548, 80, 46},  {B::Load, 432, 548, 80, 46},
                                                            {B::Clear, 518, 548, 80, 46}, {B::Play, 604, 548, 90, 46},
                                                            {B::Back, 700, 548, 90, 46},  {B::Left, 8, 486, 46, 46},
                                                            {B::Right, 746, 486, 46, 46}}};
    return places;
}

std::string makerButtonLabel(const GameState& gs, MakerButton which) {
    switch (which) {
        // The theme number names a zone of the world the player's progress is in.
        case MakerButton::Theme: return zoneAt(gs.world.progress.world, gs.maker.course.theme).name;
        case MakerButton::Slot: return "Slot " + std::to_string(gs.maker.slot + 1);
        case MakerButton::Save: return "Save";
        case MakerButton::Load: return "Load";
        case MakerButton::Clear: return "Clear";
        case MakerButton::Play: return "Play";
        case MakerButton::Back: return "Back";
        case MakerButton::Left: return "<";
        case MakerButton::Right: return ">";
    }
    // Reached only for a value outside the enum.
    return {};
}

void makerPadMove(GameState& gs, int dx, int dy) {
    MakerEditor& e = gs.maker;
    e.padCursor = true;
    e.cursorColumn = std::clamp(e.cursorColumn + dx, 0, kMakerColumns - 1);
    e.cursorRow = std::clamp(e.cursorRow + dy, 2, kMakerRows - 2);  // rows between the bars
    // Scrolls so the cursor stays between cameraX + 80 and cameraX + 680: with cameraX 0 and the
    // cursor at x 720, it asks for a shift of 40.
    float x = kMakerCell * float(e.cursorColumn);
    if (x < e.cameraX + 80.f) moveMakerCamera(e, x - 80.f - e.cameraX);
    if (x > e.cameraX + 680.f) moveMakerCamera(e, x - 680.f - e.cameraX);
}

void makerPadPress(GameState& gs, bool place) {
    MakerEditor& e = gs.maker;
    e.padCursor = true;
    // One undo step per pad press, taken back when nothing changed, as when erasing an empty cell.
    rememberForUndo(e);
    editCell(gs, place, e.cursorColumn, e.cursorRow, true);
    if (!e.undo.empty() && sameMakerCourse(e.undo.back(), e.course)) e.undo.pop_back();
}

void makerPadPiece(GameState& gs, int step) {
    // Adding the count before the modulo keeps a step of -1 from going negative: piece 0 goes to
    // the last piece.
    gs.maker.piece = (gs.maker.piece + step + kMakerPieceCount) % kMakerPieceCount;
}

sf::Vector2f makerPointer(const GameState& gs) {
    const MakerEditor& e = gs.maker;
    if (!e.padCursor) return gs.input.pointer;
    // The pad cursor stands in for the mouse, 20 units right of and below its cell's corner, in
    // screen space since the camera offset is taken off.
    return {kMakerCell * float(e.cursorColumn) + 20.f - e.cameraX, kMakerCell * float(e.cursorRow) + 20.f};
}

void makerMousePressed(GameState& gs, bool left, sf::Vector2f p) {
    MakerEditor& e = gs.maker;
    e.padCursor = false;
    if (left && p.y < kMakerBarTop) {
        // Above the bar is the piece palette, slots 62 wide from x 8: x 140 gives floor(132 / 62)
        // = 2.
        int piece = int(std::floor((p.x - 8.f) / 62.f));
        if (p.x >= 8.f && piece >= 0 && piece < kMakerPieceCount) e.piece = piece;
        return;
    }
    int column = 0, row = 0;
    if (!cellAt(e, p, column, row)) {
        // Only a left click off the grid presses bar buttons; a right click there does nothing.
        if (left) clickBar(gs, p);
        return;
    }
    rememberForUndo(e);  // the whole drag that starts here is one step
    e.dragging = true;
    editCell(gs, left, column, row, true);
}

void updateMaker(GameState& gs) {
    MakerEditor& e = gs.maker;
    if (e.messageTime > 0.f) e.messageTime -= gs.dt;
    using K = sf::Keyboard;
    auto held = [&](K::Key k) { return gs.input.held[size_t(k)]; };
    // -1, 0 or 1; left and right held together cancel out, and the camera moves 600 units a
    // second.
    float direction = float(held(K::Right) || held(K::D)) - float(held(K::Left) || held(K::A));
    moveMakerCamera(e, direction * kCameraSpeed * gs.dt);
    bool left = gs.input.leftButton, right = gs.input.rightButton;
    if (!left && !right) {
        // A click that changed nothing leaves no step to undo.
        if (e.dragging && !e.undo.empty() && sameMakerCourse(e.undo.back(), e.course)) e.undo.pop_back();
        e.dragging = false;
        return;
    }
    int column = 0, row = 0;
    // A drag keeps editing only with ground, the eraser or the right button; other pieces were
    // placed at the press alone.
    if (e.dragging && cellAt(e, gs.input.pointer, column, row) &&
        (right || e.piece == PieceGround || e.piece == PieceEraser))
        editCell(gs, left, column, row, false);
}

void leaveMaker(GameState& gs) {
    MakerEditor& e = gs.maker;
    // The first Back with unsaved changes only warns; the next one leaves.
    if (e.unsaved && !e.leaveAsked) {
        e.leaveAsked = true;
        showMakerMessage(e, "Unsaved changes - press Back again to leave");
        return;
    }
    e.leaveAsked = false;
    gs.screen = Screen::Extras;
    gs.view.setCenter(400.f, 300.f);
}

bool makerKey(GameState& gs, int key, bool ctrl, bool shift) {
    if (!ctrl) return false;
    // The comma operator runs the undo and returns true; Ctrl+Y or Ctrl+Shift+Z redo, and any key
    // without Ctrl is left to the caller.
    if (key == sf::Keyboard::Z && !shift) return undoMakerEdit(gs.maker), true;
    if (key == sf::Keyboard::Y || (key == sf::Keyboard::Z && shift)) return redoMakerEdit(gs.maker), true;
    return false;
}

void playMakerCourse(GameState& gs) {
    World& world = gs.world;
    const MakerCourse& m = gs.maker.course;
    // The round owns the built course, and the reach check works on that same object.
    world.round.makerCourse = buildCourse(m);
    // The same play-through check the built-in courses pass: a warning, not
    // a refusal, and one that comes while the round is already under way.
    gs.makerCheck.start(*world.round.makerCourse);
    world.makerTestActive = true;
    world.round.lobby.world = -1;
    startRound(world, m.theme, 1);
    placePlayer(world.player, {100.f, makerGroundY(m, 2) - 30.f});
    // Recorded so a fall before any safe ground is reached brings the player back to the start.
    world.player.lastSafePosition = world.player.body.position;
    world.round.messageText = "Zelk Maker - Your Course!";
    gs.paused = false;
    gs.screen = Screen::Playing;
}

void updateMakerCheck(GameState& gs) {
    if (!gs.makerCheck.running()) return;
    if (!gs.world.makerTestActive) {  // the test round ended some other way
        gs.makerCheck.stop();
        return;
    }
    std::optional<ReachResult> result = gs.makerCheck.takeResult();
    // Only an out-of-reach answer is shown; no answer yet, or any other answer, shows nothing.
    if (!result || result->answer != ReachAnswer::OutOfReach) return;
    showMakerMessage(gs.maker, kOutOfReach);
    gs.world.round.dialogueText = kOutOfReach;  // shown over the course too, under the title
    gs.world.round.dialogueTime = kMakerMessageTime;
}

void returnToEditor(GameState& gs, const std::string& message) {
    World& world = gs.world;
    // The check is stopped before the course it was started on is reset.
    gs.makerCheck.stop();
    world.makerTestActive = false;
    world.round.makerCourse.reset();
    // Gives the player back the look of the chosen character in the current world.
    applyCharacterLook(world.player, world.progress.world, world.progress.character);
    gs.paused = false;
    gs.screen = Screen::Maker;
    // Centred on the editor camera so the grid shows where it was left.
    gs.view.setCenter(gs.maker.cameraX + 400.f, 300.f);
    if (!message.empty()) showMakerMessage(gs.maker, message);
}
