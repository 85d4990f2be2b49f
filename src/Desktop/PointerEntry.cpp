#include "Desktop/PointerEntry.h"

#include "Desktop/X11Window.h"

PointerEntry::PointerEntry(Ogre::RenderWindow& window)
{
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return;
    // Event masks are kept per client, so this one adds to what the engine and the input library select.
    mDisplay = XOpenDisplay(DisplayString(x11->display));
    if (!mDisplay)
        return;
    XSelectInput(mDisplay, x11->handle, EnterWindowMask);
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
