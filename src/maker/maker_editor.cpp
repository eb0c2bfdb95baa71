/*
 * Editor actions on a MakerEditor: the message line, camera scrolling, an undo and redo history of
 * whole course copies, and slot save, load and clear. Every action here that replaces the course
 * first calls rememberForUndo, so a later undo brings the old course back. Undo and redo move
 * copies between the two stacks and mark the course unsaved.
 */
#include "maker/maker_editor.h"

#include <algorithm>

#include "maker/maker_file.h"

void showMakerMessage(MakerEditor& editor, const std::string& text) {
    editor.message = text;
    editor.messageTime = kMakerMessageTime;
}

void moveMakerCamera(MakerEditor& editor, float dx) {
    editor.cameraX = std::clamp(editor.cameraX + dx, 0.f, kMakerCameraMax);
}

void rememberForUndo(MakerEditor& editor) {
    editor.undo.push_back(editor.course);
    // Past 200 copies the oldest is dropped from the front; a new edit also empties redo, since
    // those states no longer follow from the current course.
    if (editor.undo.size() > kMakerHistory) editor.undo.erase(editor.undo.begin());
    editor.redo.clear();
}

bool undoMakerEdit(MakerEditor& editor) {
    if (editor.undo.empty()) return false;
    editor.redo.push_back(editor.course);
    editor.course = editor.undo.back();
    editor.undo.pop_back();
    editor.unsaved = true;
    return true;
}

bool redoMakerEdit(MakerEditor& editor) {
    if (editor.redo.empty()) return false;
    editor.undo.push_back(editor.course);
    editor.course = editor.redo.back();
    editor.redo.pop_back();
    editor.unsaved = true;
    return true;
}

void saveMakerSlot(MakerEditor& editor) {
    std::string n = std::to_string(editor.slot + 1);
    if (!saveMakerCourse(makerFilePath(editor.slot), editor.course)) {
        showMakerMessage(editor, "Couldn't save slot " + n + ".");
        return;
    }
    editor.unsaved = false;
    showMakerMessage(editor, "Saved to slot " + n + "!");
}

void loadMakerSlot(MakerEditor& editor) {
    std::string n = std::to_string(editor.slot + 1);
    // Parsing starts from a copy of the current course, so a short file keeps its values, and the
    // editor's course is replaced only after a successful read.
    MakerCourse loaded = editor.course;
    if (!loadMakerCourse(makerFilePath(editor.slot), loaded)) {
        showMakerMessage(editor, "Slot " + n + " is empty.");
        return;
    }
    rememberForUndo(editor);
    editor.course = loaded;
    editor.unsaved = false;
    showMakerMessage(editor, "Loaded slot " + n + ".");
}

void clearMakerCourse(MakerEditor& editor) {
    rememberForUndo(editor);
    editor.course = clearedMakerCourse();
    editor.unsaved = true;
    showMakerMessage(editor, "Cleared.");
}
