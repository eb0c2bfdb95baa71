/*
 * Creates the game's X11 window on a connection that DropWindow owns, so drag-and-drop and close
 * messages reach that window. openDropWindow opens the connection if needed, then creates,
 * describes and maps the window, syncing before it returns the handle. destroyDropWindow removes
 * one window and forgets the current handle when it was that one. pumpDropWindow, called every
 * frame, drains the queued events and passes client messages and selection notices for the current
 * window to the x11_drop.h handlers. The destructor destroys the window and then closes the
 * connection.
 */
#include "platform/drop_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "platform/x11_drop.h"

namespace {

Display* displayOf(const DropWindow& target) { return static_cast<Display*>(target.display); }

void setUtf8Property(Display* display, Window window, const char* name, const std::string& value) {
    // Items are 8-bit, so the count passed is the byte length of value.
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, XInternAtom(display, name, False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.data()), int(value.size()));
}

void setAtomProperty(Display* display, Window window, const char* name, Atom type,
                     const std::vector<Atom>& values) {
    // Xlib takes format-32 data as an array of long-sized values, which a vector of Atom provides;
    // the count is the number of atoms.
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

// Every atom the window's description names, asked for in one round trip:
// Xlib keeps them, where asking one by one waits for the X server each time.
void internDescriptionAtoms(Display* display) {
    const char* names[] = {"UTF8_STRING",   "_NET_WM_NAME",     "_NET_WM_ICON_NAME", "_NET_WM_PID",
                           "WM_PROTOCOLS",  "WM_DELETE_WINDOW", "_NET_WM_PING",      "XdndAware",
                           "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"};
    constexpr int count = int(sizeof names / sizeof names[0]);
    Atom atoms[count];
    XInternAtoms(display, const_cast<char**>(names), count, False, atoms);
}

// Name, class (the task bar groups and labels by it), process, close and
// ping protocols, and the drag-and-drop version we speak.
void describeWindow(Display* display, Window window, bool fullscreen) {
    internDescriptionAtoms(display);
    XStoreName(display, window, "Zelkland");
    setUtf8Property(display, window, "_NET_WM_NAME", "Zelkland");
    setUtf8Property(display, window, "_NET_WM_ICON_NAME", "Zelkland");
    XClassHint classHint;
    char resName[] = "zelkland", resClass[] = "Zelkland";
    classHint.res_name = resName;
    classHint.res_class = resClass;
    XSetClassHint(display, window, &classHint);
    // A format-32 CARDINAL is read by Xlib from a long, so the pid is widened before its address
    // is passed.
    long pid = long(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    Atom protocols[] = {XInternAtom(display, "WM_DELETE_WINDOW", False),
                        XInternAtom(display, "_NET_WM_PING", False)};
    XSetWMProtocols(display, window, protocols, 2);
    setAtomProperty(display, window, "XdndAware", XA_ATOM, {Atom(kDropProtocolVersion)});
    // The fullscreen state is set before openDropWindow maps the window, so a window manager can
    // honour it when the window first appears.
    if (fullscreen)
        setAtomProperty(display, window, "_NET_WM_STATE", XA_ATOM,
                        {XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)});
}

}  // namespace

DropWindow::~DropWindow() {
    // The window is destroyed before its connection is closed.
    if (!display) return;
    if (window) XDestroyWindow(displayOf(*this), window);
    XCloseDisplay(displayOf(*this));
}

unsigned long openDropWindow(DropWindow& target, int x, int y, unsigned width, unsigned height,
                             bool fullscreen) {
    // The connection is opened on first use and kept, so later calls, including desktopPixelSize,
    // reuse it.
    if (!target.display) target.display = XOpenDisplay(nullptr);
    Display* display = displayOf(target);
    // A zero width or height is refused before XCreateWindow, which would reject it with an X
    // error.
    if (!display || width == 0 || height == 0) return 0;
    int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.event_mask = 0;  // the window library selects the input it wants on its own connection
    Window window = XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                                  CopyFromParent, InputOutput, CopyFromParent,
                                  CWBackPixel | CWEventMask, &attributes);
    if (!window) return 0;
    XSizeHints place{};
    place.flags = PPosition | PSize;  // a window manager otherwise places it where it likes
    place.x = x;
    place.y = y;
    place.width = int(width);
    place.height = int(height);
    XSetWMNormalHints(display, window, &place);
    describeWindow(display, window, fullscreen);
    XMapWindow(display, window);
    // XSync makes the server create and map the window before the handle is returned, so the
    // window library finds it on its own connection.
    XSync(display, False);
    target.window = window;
    resetDrag(target);
    return window;
}

void destroyDropWindow(DropWindow& target, unsigned long handle) {
    Display* display = displayOf(target);
    if (!display || !handle) return;
    XDestroyWindow(display, handle);
    XSync(display, False);
    // Only the current handle is forgotten. An older window replaced by openDropWindow leaves
    // target.window naming the newer one.
    if (handle == target.window) target.window = 0;
}

bool desktopPixelSize(DropWindow& target, unsigned& width, unsigned& height) {
    if (!target.display) target.display = XOpenDisplay(nullptr);
    Display* display = displayOf(target);
    if (!display) return false;
    // DisplayWidth and DisplayHeight read the screen data Xlib keeps from connecting, so no
    // request is sent.
    width = unsigned(DisplayWidth(display, DefaultScreen(display)));
    height = unsigned(DisplayHeight(display, DefaultScreen(display)));
    return width > 0 && height > 0;
}

DropWindowNews pumpDropWindow(DropWindow& target) {
    DropWindowNews news;
    Display* display = displayOf(target);
    if (!display || !target.window) return news;
    if (XPending(display) == 0 && !target.awaitingList) return news;  // the usual frame: no round trip
    QuietXErrors quiet(display);  // a vanished dragging program must not end the game
    // Every event queued now is handled in one call, so a caller needs no loop of its own.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MappingNotify) {  // the keyboard layout changed: read keys by the new one
            XRefreshKeyboardMapping(&event.xmapping);
            // Emptying keyCodes makes the held-key reading look the codes up again under the new
            // layout.
            target.keyCodes.clear();
            continue;
        }
        if (event.xany.window != target.window) continue;  // a window since replaced
        // Only client messages and selection notices are handled; every other event type for the
        // window is dropped.
        if (event.type == ClientMessage) handleClientMessage(target, event.xclient, news);
        else if (event.type == SelectionNotify) receiveDropList(target, event.xselection, news);
    }
    // This runs even when no event came, which happens when awaitingList alone carried the call
    // past the early return.
    giveUpLateDrop(target);
    return news;
}
