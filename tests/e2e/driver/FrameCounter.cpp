/*
 * Turns the X server's damage reports on a window into a count of frames. The constructor
 * subscribes, collect() drains the event queue and re-arms the report, and waitFrames() adds up
 * the results. Events of other types on the same connection are read and dropped.
 */
#include "FrameCounter.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace e2e
{

FrameCounter::FrameCounter(XDisplay* display, WindowId window) : mDisplay(display)
{
    int errorBase = 0;
    if (!XDamageQueryExtension(mDisplay, &mEventBase, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    mDamage = XDamageCreate(mDisplay, window, XDamageReportNonEmpty);
    XSync(mDisplay, False);
}

FrameCounter::~FrameCounter()
{
    XDamageDestroy(mDisplay, mDamage);
    XSync(mDisplay, False);
}

int FrameCounter::collect(milliseconds wait)
{
    // Events already in Xlib's queue do not make the socket readable, so poll() would sleep
    // despite them.
    if (XPending(mDisplay) == 0)
    {
        pollfd ready{ConnectionNumber(mDisplay), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(wait.count()));
    }
    int reports = 0;
    while (XPending(mDisplay) > 0)
    {
        XEvent event;
        XNextEvent(mDisplay, &event);
        if (event.type == mEventBase + XDamageNotify)
        {
            ++reports;
            // Clearing the damage arms the next report: one report per presented frame.
            XDamageSubtract(mDisplay, mDamage, None, None);
        }
    }
    return reports;
}

bool FrameCounter::waitFrames(int frames, milliseconds timeout, const std::function<bool()>& giveUp)
{
    const auto deadline = Clock::now() + timeout;
    // Drops reports from before the call, so that they do not count as new frames.
    collect(milliseconds(0));
    int seen = 0;
    // Short waits let the deadline and `giveUp` be tested again about every 50 ms.
    while (seen < frames && Clock::now() < deadline && !(giveUp && giveUp()))
        seen += collect(milliseconds(50));
    return seen >= frames;
}

} // namespace e2e
