#include "Desktop/PointerEntry.h"

#include <OgreRenderWindow.h>

#include <X11/Xlib.h>

PointerEntry::PointerEntry(Ogre::RenderWindow& window)
{
    Display* engineDisplay = nullptr;
    Window handle = 0;
    window.getCustomAttribute("XDISPLAY", &engineDisplay);
    window.getCustomAttribute("WINDOW", &handle);
    if (!engineDisplay || !handle)
        return;
    // Event masks are kept per client, so this one adds to what the engine and the input library select.
    mDisplay = XOpenDisplay(DisplayString(engineDisplay));
    if (!mDisplay)
        return;
    XSelectInput(mDisplay, handle, EnterWindowMask);
    XFlush(mDisplay);
}

PointerEntry::~PointerEntry()
{
    if (mDisplay)
        XCloseDisplay(mDisplay);
}

bool PointerEntry::entered()
{
    bool came = false;
    while (mDisplay && XEventsQueued(mDisplay, QueuedAfterReading) > 0)
    {
        XEvent event;
        XNextEvent(mDisplay, &event);
        came = came || event.type == EnterNotify;
    }
    return came;
}
