/*
 * Creates one window on a private X connection, draws on it and reads its event queue. The
 * constructor selects the input events and syncs, so other connections can find the window at
 * once. Mapping then waits on the same queue that the tests later read through nextEvent, so
 * whatever one wait skips is lost to the next.
 */
#include "TestWindow.h"

#include "Wait.h"

#include <stdexcept>

TestWindow::TestWindow(const std::string& display, const std::string& title, int x, int y, int width,
                       int height)
    : mDisplay(XOpenDisplay(display.c_str()))
{
    if (!mDisplay)
        throw std::runtime_error("cannot open display " + display);
    mWindow = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), x, y, width, height, 0, 0, 0);
    XStoreName(mDisplay, mWindow, title.c_str());
    mDeleteWindow = XInternAtom(mDisplay, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(mDisplay, mWindow, &mDeleteWindow, 1);
    XSelectInput(mDisplay, mWindow, KeyPressMask | KeyReleaseMask | ButtonPressMask | StructureNotifyMask);
    XSync(mDisplay, False);
}

TestWindow::~TestWindow()
{
    XCloseDisplay(mDisplay);
}

void TestWindow::map()
{
    XMapWindow(mDisplay, mWindow);
    nextEvent(MapNotify);
    // The server refuses focus to a window that is not viewable with BadMatch, hence the wait for
    // MapNotify first.
    XSetInputFocus(mDisplay, mWindow, RevertToParent, CurrentTime);
    XSync(mDisplay, False);
}

void TestWindow::fill(e2e::Rgb colour)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(mDisplay, mWindow, &attributes);
    fillRect(colour, 0, 0, attributes.width, attributes.height);
}

void TestWindow::fillRect(e2e::Rgb colour, int x, int y, int width, int height)
{
    GC gc = XCreateGC(mDisplay, mWindow, 0, nullptr);
    // Packs the pixel as 0xRRGGBB, so {255, 128, 0} becomes 0xFF8000; this relies on a visual with
    // that channel layout.
    XSetForeground(mDisplay, gc, (colour.r << 16) | (colour.g << 8) | colour.b);
    XFillRectangle(mDisplay, mWindow, gc, x, y, width, height);
    XFreeGC(mDisplay, gc);
    XSync(mDisplay, False);
}

std::optional<XEvent> TestWindow::nextEvent(int type, e2e::milliseconds timeout)
{
    std::optional<XEvent> found;
    e2e::waitUntil(
        [&]
        {
            // XPending never blocks, whereas XNextEvent on an empty queue would outlast the
            // timeout. Events behind the match stay queued.
            while (!found && XPending(mDisplay) > 0)
            {
                XEvent event;
                XNextEvent(mDisplay, &event);
                if (event.type == type)
                    found = event;
            }
            return found.has_value();
        },
        timeout, e2e::milliseconds(5));
    return found;
}

bool TestWindow::isDeleteRequest(const XEvent& event) const
{
    return event.type == ClientMessage &&
           event.xclient.message_type == XInternAtom(mDisplay, "WM_PROTOCOLS", False) &&
           static_cast<Atom>(event.xclient.data.l[0]) == mDeleteWindow;
}
