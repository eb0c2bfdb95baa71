/*
 * Opens the X display that DISPLAY names and closes it when the DisplayHold is destroyed.
 */
#include "platform/display.h"

#include <X11/Xlib.h>

#include <cstdlib>

DisplayHold::~DisplayHold() {
    if (display) XCloseDisplay(static_cast<Display*>(display));
}

bool holdDisplay(DisplayHold& hold, std::string& name) {
    const char* env = std::getenv("DISPLAY");
    name = env && *env ? env : "(not set)";
    hold.display = XOpenDisplay(nullptr);
    return hold.display != nullptr;
}
