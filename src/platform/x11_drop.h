#pragma once
// The drag-and-drop side of the game's X11 window (drop_window.cpp): the
// messages a dragging program sends and our answers. Only the platform
// layer includes this; it needs Xlib.
#include <X11/Xlib.h>

#include "platform/drop_window.h"

// The drag-and-drop protocol version we speak (the current one).
constexpr int kDropProtocolVersion = 5;

// Forgets the drag under way.
void resetDrag(DropWindow& target);

// Enter, position, leave and drop messages of a drag, and the window
// manager's close request and ping.
void handleClientMessage(DropWindow& target, const XClientMessageEvent& message, DropWindowNews& news);

// The dropped list arrived (or could not be given): its local paths join
// the news and the dragging program hears how the drop went.
void receiveDropList(DropWindow& target, const XSelectionEvent& notice, DropWindowNews& news);

// A drop whose list never came is answered as failed after a while, so the
// dragging program is not left waiting.
void giveUpLateDrop(DropWindow& target);

// While one exists, X errors (a request about a window that just vanished)
// are ignored instead of ending the program.
class QuietXErrors {
public:
    explicit QuietXErrors(Display* display);
    ~QuietXErrors();
    QuietXErrors(const QuietXErrors&) = delete;
    QuietXErrors& operator=(const QuietXErrors&) = delete;

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};
