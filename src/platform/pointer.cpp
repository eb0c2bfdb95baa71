#include "platform/pointer.h"

#include <X11/Xlib.h>

bool readPointer(const DropWindow& target, PointerReading& reading) {
    Display* display = static_cast<Display*>(target.display);
    if (!display || !target.window) return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    // On another screen the pointer has no place in the window; its buttons still count.
    if (XQueryPointer(display, target.window, &root, &child, &rootX, &rootY, &x, &y, &mask)) {
        reading.x = x;
        reading.y = y;
    }
    reading.left = (mask & Button1Mask) != 0;
    reading.right = (mask & Button3Mask) != 0;
    return true;
}
