#pragma once
#include <SFML/System/Vector2.hpp>
#include <array>
#include <string>

struct GameState;

// The course maker's side in the shell: its buttons and clicks, playing the
// course and coming back to the editor.

// Bottom buttons (x, y, width, height) and the palette bar.
constexpr float kMakerBarTop = 64.f;     // the palette bar above, the grid below ...
constexpr float kMakerGridBottom = 540.f;  // ... down to the bottom bar

// The editor's buttons, in one table for clicking and drawing.
enum class MakerButton { Theme, Slot, Save, Load, Clear, Play, Back, Left, Right };
struct MakerButtonPlace {
    MakerButton which;
    float x, y, width, height;
};
const std::array<MakerButtonPlace, 9>& makerButtons();
// Its label now: the theme's zone name, "Slot N", "Save" ...
std::string makerButtonLabel(const GameState& gs, MakerButton which);

// Starts the course at once; whether its goal looks out of reach is worked
// out meanwhile (updateMakerCheck tells the player when it is).
void playMakerCourse(GameState& gs);
// Every frame: a finished check of the course under test warns when its
// goal is out of reach; a check whose test round has ended is stopped.
void updateMakerCheck(GameState& gs);
// Back to the editor, with a message for its message line (empty: none).
void returnToEditor(GameState& gs, const std::string& message);

// A press of the left or right button at a menu-space point.
void makerMousePressed(GameState& gs, bool left, sf::Vector2f point);
// Every frame on the Maker screen: camera keys, drags, the message timer.
void updateMaker(GameState& gs);
// Esc or Back: leaves, asking once when there are unsaved changes.
void leaveMaker(GameState& gs);
// A pad on the editor: the stick moves a cell cursor, A places, B erases,
// the shoulders change the piece.
void makerPadMove(GameState& gs, int dx, int dy);
void makerPadPress(GameState& gs, bool place);
void makerPadPiece(GameState& gs, int step);
// Where the pointer is for drawing the cursor: the pad's cell once used.
sf::Vector2f makerPointer(const GameState& gs);

// Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z.
bool makerKey(GameState& gs, int key, bool ctrl, bool shift);
