// The desktop's other programs, as far as the end-to-end tests need them:
// a file manager dragging files onto a window, speaking the X drag-and-drop
// protocol (enter, position, drop; the file list handed over as
// text/uri-list through the XdndSelection; waiting for the finished
// message) without moving a pointer, and a window manager asking a window
// to close (WM_DELETE_WINDOW), as its close button does.
//
//   x11_peer drop WINDOW-ID [--only-text | --vanish | --huge] FILE...
//   x11_peer close WINDOW-ID
//
// Exit status of drop: 0 when the target took the drop, 1 when it refused
// it (status "no" or finished without success), 2 on a usage or X error or
// when the target did not answer within 10 s. --only-text offers the files
// as plain text alone, which a file drop target should turn down; --vanish
// drops and then disappears at once, never handing the list over, as a
// crashing file manager would (exit 0); --huge puts 2 MiB of comment lines
// before the files, more than a drop target should read.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <ctime>
#include <vector>

namespace {

struct Drag {
    Display* display = nullptr;
    Window source = 0;
    Window target = 0;
    std::string payload;  // what the selection hands over
    Atom payloadType = 0;
};

Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// file:// URI of an absolute path: everything but unreserved bytes and '/' escaped.
std::string fileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

void send(Drag& drag, const char* type, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = drag.display;
    event.xclient.window = drag.target;
    event.xclient.message_type = atom(drag.display, type);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(drag.source);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(drag.display, drag.target, False, NoEventMask, &event);
    XFlush(drag.display);
}

// Hands the payload to the target when it asks for the selection.
void answerRequest(Drag& drag, const XSelectionRequestEvent& request) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = drag.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.target == drag.payloadType && request.property != None) {
        XChangeProperty(drag.display, request.requestor, request.property, drag.payloadType, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(drag.payload.data()),
                        int(drag.payload.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(drag.display, request.requestor, False, NoEventMask, &reply);
    XFlush(drag.display);
}

// Waits for the client message of the given type, answering selection
// requests meanwhile; false after 10 s.
bool awaitMessage(Drag& drag, const char* type, XClientMessageEvent& out) {
    Atom wanted = atom(drag.display, type);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        while (XPending(drag.display) > 0) {
            XEvent event;
            XNextEvent(drag.display, &event);
            if (event.type == SelectionRequest) answerRequest(drag, event.xselectionrequest);
            if (event.type == ClientMessage && event.xclient.message_type == wanted) {
                out = event.xclient;
                return true;
            }
        }
        struct timespec pause = {0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

// Offers four types (more than the enter message holds), so the target
// must read the type list from our window.
void offerTypes(Drag& drag, bool onlyText) {
    std::vector<Atom> types = {atom(drag.display, "UTF8_STRING"), atom(drag.display, "text/plain")};
    if (!onlyText) {
        types.push_back(atom(drag.display, "text/x-moz-url"));
        types.push_back(atom(drag.display, "text/uri-list"));
    }
    XChangeProperty(drag.display, drag.source, atom(drag.display, "XdndTypeList"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(types.data()), int(types.size()));
    drag.payloadType = onlyText ? atom(drag.display, "text/plain") : atom(drag.display, "text/uri-list");
}

// The close request a window manager sends when its close button is pressed.
int askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, "WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom(display, "WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: x11_peer drop WINDOW-ID [--only-text | --vanish | --huge] FILE... | x11_peer close WINDOW-ID\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string command = argv[1];
    Drag drag;
    drag.display = XOpenDisplay(nullptr);
    if (!drag.display) return 2;
    drag.target = Window(std::strtoul(argv[2], nullptr, 0));
    if (command == "close") return askToClose(drag.display, drag.target);
    if (command != "drop" || argc < 4) return usage();
    int first = 3;
    bool onlyText = std::strcmp(argv[3], "--only-text") == 0;
    bool vanish = std::strcmp(argv[3], "--vanish") == 0;
    bool huge = std::strcmp(argv[3], "--huge") == 0;
    if (onlyText || vanish || huge) ++first;
    if (huge) drag.payload = "#" + std::string(2 << 20, 'x') + "\r\n";
    if (first >= argc) return usage();
    for (int i = first; i < argc; ++i) drag.payload += (onlyText ? std::string(argv[i]) : fileUri(argv[i])) + "\r\n";

    drag.source = XCreateSimpleWindow(drag.display, DefaultRootWindow(drag.display), 0, 0, 1, 1, 0, 0, 0);
    offerTypes(drag, onlyText);
    XSetSelectionOwner(drag.display, atom(drag.display, "XdndSelection"), drag.source, CurrentTime);

    // Enter with "more than three types" and our version 5, then a
    // position in the middle of the target, then the drop.
    send(drag, "XdndEnter", (5L << 24) | 1, 0, 0, 0);
    XWindowAttributes where;
    XGetWindowAttributes(drag.display, drag.target, &where);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(drag.display, drag.target, DefaultRootWindow(drag.display), where.width / 2,
                          where.height / 2, &x, &y, &child);
    send(drag, "XdndPosition", 0, (long(x) << 16) | y, CurrentTime, long(atom(drag.display, "XdndActionCopy")));
    XClientMessageEvent status;
    if (!awaitMessage(drag, "XdndStatus", status)) return 2;
    if (!(status.data.l[1] & 1)) {
        send(drag, "XdndLeave", 0, 0, 0, 0);
        return 1;
    }
    send(drag, "XdndDrop", 0, CurrentTime, 0, 0);
    if (vanish) {
        XCloseDisplay(drag.display);  // our window and selection go with the connection
        return 0;
    }
    XClientMessageEvent finished;
    if (!awaitMessage(drag, "XdndFinished", finished)) return 2;
    XCloseDisplay(drag.display);
    return (finished.data.l[1] & 1) ? 0 : 1;
}
