/*
 * Counts MapNotify events of the root window's direct children; the total runs on from call to
 * call, and a window mapped twice counts twice.
 */
#include "MapWatch.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace e2e
{

MapWatch::MapWatch(const std::string& display) : mDisplay(XOpenDisplay(display.c_str()))
{
    if (!mDisplay)
        throw std::runtime_error("cannot open display " + display);
    XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureNotifyMask);
    // Once this round trip returns, the server has the selection in force, so no later mapping is
    // missed.
    XSync(mDisplay, False);
}

MapWatch::~MapWatch()
{
    XCloseDisplay(mDisplay);
}

int MapWatch::mapped()
{
    // Brings in the events that the server has already sent, so that XPending sees them.
    XSync(mDisplay, False);
    while (XPending(mDisplay) > 0)
    {
        XEvent event;
        XNextEvent(mDisplay, &event);
        mMapped += event.type == MapNotify;
    }
    return mMapped;
}

} // namespace e2e
