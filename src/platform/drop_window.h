#pragma once
#include <chrono>
#include <string>
#include <vector>

// The game's X11 window, made by us rather than by the window library so
// that files dragged from a file manager can be dropped on it: the desktop
// sends drag-and-drop messages (and the close request) only to the client
// that created a window, so this connection creates it, announces that it
// takes drops (XdndAware), answers the drag, fetches the dropped text/uri-list
// and hands over the local paths. The window library then draws into the
// window through its handle and gets the keyboard, mouse and size events as
// usual.
struct DropWindow {
    void* display = nullptr;   // our own Xlib connection, the window's creator
    unsigned long window = 0;  // 0 while there is none

    // The drag over the window, if any.
    unsigned long dragSource = 0;  // the dragging program's window
    int dragVersion = 0;           // the drag protocol version both sides speak
    bool dragOffersFiles = false;  // text/uri-list is among the offered types
    // A drop was taken and its list asked for; the answer comes as a
    // selection notice. Given up on after a while if it never comes.
    bool awaitingList = false;
    std::chrono::steady_clock::time_point droppedAt;

    // The X key code of each key the window library names, looked up once
    // for the held-key reading (keyboard.h); empty until then and again
    // after the keyboard layout changes.
    std::vector<unsigned char> keyCodes;

    DropWindow() = default;
    DropWindow(const DropWindow&) = delete;
    DropWindow& operator=(const DropWindow&) = delete;
    ~DropWindow();
};

// Creates a window of the given size at (x, y) on the desktop, mapped,
// titled "Zelkland" with the class "zelkland"/"Zelkland", asking the window
// manager for that place, and for the fullscreen state when `fullscreen`. A window made before stays until
// destroyDropWindow, so the window library can move over to the new one
// first. Returns the handle for the window library, or 0 when the display
// cannot be opened or the window not made.
unsigned long openDropWindow(DropWindow& target, int x, int y, unsigned width, unsigned height,
                             bool fullscreen);

// Destroys the window that `handle` names once a newer one replaced it, or
// the current one (then there is none); call after the window library let
// go of it.
void destroyDropWindow(DropWindow& target, unsigned long handle);

// The size of the desktop (the X screen) in pixels, asked of the window's
// connection, which is quick, where the window library's desktop video mode
// asks the screen's modes and takes tens of milliseconds. Connects when
// there is no connection yet; false when the display cannot be opened.
bool desktopPixelSize(DropWindow& target, unsigned& width, unsigned& height);

// What arrived for the window since the last look.
struct DropWindowNews {
    std::vector<std::string> droppedFiles;  // local paths, in drop order
    bool closeRequested = false;            // the window manager's close button
};

// Answers every drag message that came, collects the dropped paths and
// notices the close request. Never blocks; messages from a dragging program
// that misbehaves or vanishes are ignored.
DropWindowNews pumpDropWindow(DropWindow& target);

// Limits on what a drop may hand over: the list is read up to this many
// bytes (anything longer is refused whole) and at most so many paths are kept.
constexpr long kMaxDropListBytes = 1 << 20;
constexpr std::size_t kMaxDroppedFiles = 256;
// A drop whose list has not come after this long is given up.
constexpr std::chrono::milliseconds kDropListWait{3000};
