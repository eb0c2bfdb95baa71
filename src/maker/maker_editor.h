#pragma once
#include <string>
#include <vector>

#include "maker/maker_course.h"

// The editor around the grid: the chosen piece, slot and camera, the
// message line, and the history for undo and redo.
struct MakerEditor {
    MakerCourse course = clearedMakerCourse();
    int piece = PieceGround;
    int slot = 0;
    float cameraX = 0.f;  // 0 to 5200
    std::string message;
    float messageTime = 0.f;
    bool unsaved = false;
    bool leaveAsked = false;  // Back was pressed once with unsaved changes
    // A drag (held button) is one step of the history.
    bool dragging = false;
    std::vector<MakerCourse> undo, redo;
    // A pad's cell cursor (shown instead of the mouse's once the pad moves it).
    int cursorColumn = 2, cursorRow = 7;
    bool padCursor = false;
};

constexpr float kMakerCameraMax = 5200.f;
constexpr float kMakerMessageTime = 2.5f;
constexpr std::size_t kMakerHistory = 200;

void showMakerMessage(MakerEditor& editor, const std::string& text);
void moveMakerCamera(MakerEditor& editor, float dx);

// The history: call before an edit (a drag calls it once, at its start).
void rememberForUndo(MakerEditor& editor);
bool undoMakerEdit(MakerEditor& editor);
bool redoMakerEdit(MakerEditor& editor);

// "Saved to slot N!" and the like; the file rules are maker_file.h's.
void saveMakerSlot(MakerEditor& editor);
void loadMakerSlot(MakerEditor& editor);
void clearMakerCourse(MakerEditor& editor);
