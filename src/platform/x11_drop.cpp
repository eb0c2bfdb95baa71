/*
 * Takes part in XDND drag and drop and answers window manager protocol messages for our window.
 * handleClientMessage routes each message: an enter records the source, its version and whether it
 * offers text/uri-list, and positions are answered yes or no. A drop asks the source to write its
 * list into a property on our window. receiveDropList reads that property when the selection
 * notice arrives, adds the paths to the news and tells the source the outcome. giveUpLateDrop ends
 * a drop whose list never comes. The drag state lives in the DropWindow, and resetDrag clears it.
 */
#include "platform/x11_drop.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/uri_list.h"

namespace {

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

// Returning 0 lets a failed request pass instead of reaching Xlib's default handler, which ends
// the program.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Slot 0 always names our window, and slot 3 stays zero from the cleared event. In XdndStatus l1
// is the accept flag and l4 the action; in XdndFinished l1 is the accepted flag and l2 the action.
void sendToDragSource(DropWindow& target, const char* type, long l1, long l2, long l4) {
    Display* display = static_cast<Display*>(target.display);
    XEvent event{};
    XClientMessageEvent& message = event.xclient;
    message.type = ClientMessage;
    message.display = display;
    message.window = target.dragSource;
    message.message_type = atom(display, type);
    message.format = 32;
    message.data.l[0] = long(target.window);
    message.data.l[1] = l1;
    message.data.l[2] = l2;
    message.data.l[4] = l4;
    XSendEvent(display, target.dragSource, False, NoEventMask, &event);
    XFlush(display);
}

// Tells the dragging program whether the drop went in, and forgets the drag.
void finishDrop(DropWindow& target, bool taken) {
    Display* display = static_cast<Display*>(target.display);
    if (target.dragSource) {
        long action = taken ? long(atom(display, "XdndActionCopy")) : 0;
        // Sources older than version 5 get no action in the finished message.
        sendToDragSource(target, "XdndFinished", taken ? 1 : 0, target.dragVersion >= 5 ? action : 0, 0);
    }
    resetDrag(target);
}

// The types a drag offers: up to three in the enter message, or the
// dragging program's full list when it says it has more.
std::vector<Atom> offeredTypes(Display* display, const XClientMessageEvent& enter) {
    std::vector<Atom> types;
    // Bit 0 of the flags word set means more than three types, listed in the source window's
    // XdndTypeList property.
    if (!(enter.data.l[1] & 1)) {
        for (int i = 2; i <= 4; ++i)
            if (enter.data.l[i]) types.push_back(Atom(enter.data.l[i]));
        return types;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, Window(enter.data.l[0]), atom(display, "XdndTypeList"), 0, 256,
                           False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        const Atom* list = reinterpret_cast<const Atom*>(data);
        types.assign(list, list + count);
    }
    if (data) XFree(data);
    return types;
}

void dragEntered(DropWindow& target, const XClientMessageEvent& message) {
    Display* display = static_cast<Display*>(target.display);
    resetDrag(target);
    // The version sits in the top byte: a flags word of 0x05000001 gives version 5, with the
    // more-types bit set.
    int version = int((unsigned long)message.data.l[1] >> 24);
    if (version < 1) return;
    target.dragSource = Window(message.data.l[0]);
    target.dragVersion = std::min(version, kDropProtocolVersion);
    std::vector<Atom> types = offeredTypes(display, message);
    target.dragOffersFiles =
        std::find(types.begin(), types.end(), atom(display, "text/uri-list")) != types.end();
}

// Every position is answered: yes (as a copy) to files, no to anything else.
void dragMoved(DropWindow& target, const XClientMessageEvent& message) {
    // Positions from another source, or from a drop whose list is still awaited, get no answer.
    if (Window(message.data.l[0]) != target.dragSource || target.awaitingList) return;
    Display* display = static_cast<Display*>(target.display);
    bool yes = target.dragOffersFiles;
    sendToDragSource(target, "XdndStatus", yes ? 1 : 0, 0, yes ? long(atom(display, "XdndActionCopy")) : 0);
}

void dropped(DropWindow& target, const XClientMessageEvent& message) {
    if (Window(message.data.l[0]) != target.dragSource || target.awaitingList) return;
    if (!target.dragOffersFiles) return finishDrop(target, false);
    Display* display = static_cast<Display*>(target.display);
    Time time = target.dragVersion >= 1 ? Time(message.data.l[2]) : CurrentTime;
    // The source answers with a SelectionNotify, which receiveDropList takes.
    XConvertSelection(display, atom(display, "XdndSelection"), atom(display, "text/uri-list"),
                      atom(display, "ZELKLAND_DROPPED_FILES"), target.window, time);
    XFlush(display);
    // From here Position, Drop and Leave messages are ignored until the list arrives or
    // giveUpLateDrop ends the wait.
    target.awaitingList = true;
    target.droppedAt = std::chrono::steady_clock::now();
}

void windowManagerMessage(DropWindow& target, const XClientMessageEvent& message, DropWindowNews& news) {
    Display* display = static_cast<Display*>(target.display);
    Atom protocol = Atom(message.data.l[0]);
    if (protocol == atom(display, "WM_DELETE_WINDOW")) {
        news.closeRequested = true;
    } else if (protocol == atom(display, "_NET_WM_PING")) {  // still alive: hand it back
        XEvent reply{};
        reply.xclient = message;
        Window root = DefaultRootWindow(display);
        // The ping goes back to the root window, with only its window field changed.
        reply.xclient.window = root;
        XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
        XFlush(display);
    }
}

// The list as text, or "" when it is missing, of the wrong kind, sent in
// pieces or longer than we read.
std::string readDropList(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length is counted in 32-bit units, hence the division by 4, and True deletes the
    // property once it has been read.
    if (XGetWindowProperty(display, window, property, 0, kMaxDropListBytes / 4, True, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 8 && after == 0 && type != atom(display, "INCR"))
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    XDeleteProperty(display, window, property);
    return text;
}

}  // namespace

void resetDrag(DropWindow& target) {
    target.dragSource = 0;
    target.dragVersion = 0;
    target.dragOffersFiles = false;
    target.awaitingList = false;
}

void handleClientMessage(DropWindow& target, const XClientMessageEvent& message, DropWindowNews& news) {
    Display* display = static_cast<Display*>(target.display);
    // XDND and window manager messages carry 32-bit data, so other formats are ignored.
    if (message.format != 32) return;
    Atom type = message.message_type;
    if (type == atom(display, "WM_PROTOCOLS")) windowManagerMessage(target, message, news);
    else if (type == atom(display, "XdndEnter")) dragEntered(target, message);
    else if (type == atom(display, "XdndPosition")) dragMoved(target, message);
    else if (type == atom(display, "XdndDrop")) dropped(target, message);
    else if (type == atom(display, "XdndLeave") && Window(message.data.l[0]) == target.dragSource &&
             !target.awaitingList)
        resetDrag(target);
}

void receiveDropList(DropWindow& target, const XSelectionEvent& notice, DropWindowNews& news) {
    Display* display = static_cast<Display*>(target.display);
    // A notice for another selection, or one that comes when no drop is waiting, is not ours.
    if (!target.awaitingList || notice.selection != atom(display, "XdndSelection")) return;
    std::vector<std::string> paths;
    // None means the source refused the conversion, so the drop is reported as not taken.
    if (notice.property != None)
        paths = localPathsFromUriList(readDropList(display, target.window, notice.property));
    if (paths.size() > kMaxDroppedFiles) paths.resize(kMaxDroppedFiles);
    news.droppedFiles.insert(news.droppedFiles.end(), paths.begin(), paths.end());
    finishDrop(target, !paths.empty());
}

// Ends a drop whose list has not come within kDropListWait of droppedAt, telling the source it was
// not taken.
void giveUpLateDrop(DropWindow& target) {
    if (target.awaitingList && std::chrono::steady_clock::now() - target.droppedAt > kDropListWait)
        finishDrop(target, false);
}

// Hides X errors while the object lives, and puts back the handler that was in force before when
// it is destroyed.
QuietXErrors::QuietXErrors(Display* display) : display_(display) {
    XSync(display_, False);  // errors of earlier requests are not ours to hide
    previous_ = XSetErrorHandler(&ignoreXError);
}

QuietXErrors::~QuietXErrors() {
    XSync(display_, False);  // collect the errors of our own requests while quiet
    XSetErrorHandler(previous_);
}
