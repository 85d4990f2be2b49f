#include "WindowManager.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <signal.h>

#include <stdexcept>

namespace e2e
{

namespace
{
const char* const OPENBOX = "/usr/bin/openbox";
// The system's configuration, not the user's: the same bindings and focus rules on every machine.
const char* const CONFIGURATION = "/etc/xdg/openbox/rc.xml";
const milliseconds START_TIMEOUT(20000);
// A point that the close button of openbox's default title bar covers: this far left of the frame's right
// edge, halfway down the bar.
const int CLOSE_BUTTON_INSET = 10;

// Openbox owns the selection WM_S0 before it frames new windows, and drops what is mapped in between: it is
// ready once a probe window of this connection, mapped again until it is, shows in a frame.
bool framesNewWindows(const XClient& client, milliseconds timeout)
{
    XDisplay* display = client.raw();
    const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const bool framed = waitUntil(
        [&]
        {
            if (client.frameExtents(probe) && client.isMapped(probe))
                return true;
            XMapWindow(display, probe);
            XSync(display, False);
            return false;
        },
        timeout, milliseconds(200));
    XDestroyWindow(display, probe);
    XSync(display, False);
    return framed;
}
} // namespace

WindowManager::WindowManager(const std::string& display)
    : mClient(std::make_unique<XClient>(display)), mInput(std::make_unique<Input>(mClient->raw()))
{
    Launch launch;
    launch.executable = OPENBOX;
    launch.arguments = {"--sm-disable", "--config-file", CONFIGURATION};
    launch.environment = {{"DISPLAY", display}};
    mProcess = std::make_unique<Process>(launch);
    if (!framesNewWindows(*mClient, START_TIMEOUT) || !mProcess->running())
        throw std::runtime_error("openbox did not take over display " + display);
}

WindowManager::~WindowManager()
{
    mProcess->stop(SIGTERM);
}

bool WindowManager::focus(WindowId window, milliseconds timeout) const
{
    mClient->activate(window);
    return waitUntil([&] { return mClient->hasFocus(window); }, timeout);
}

void WindowManager::closeWithAltF4(WindowId window, milliseconds timeout) const
{
    if (!focus(window, timeout))
        throw std::runtime_error("the window manager did not give the window the focus");
    mInput->chord(XK_Alt_L, XK_F4);
}

Geometry WindowManager::frame(WindowId window) const
{
    const auto extents = mClient->frameExtents(window);
    if (!extents)
        throw std::runtime_error("the window has no frame of the window manager");
    const Geometry g = mClient->geometry(window);
    return {g.x - extents->left, g.y - extents->top, g.width + extents->left + extents->right,
            g.height + extents->top + extents->bottom};
}

void WindowManager::clickCloseButton(WindowId window) const
{
    const Geometry outer = frame(window);
    const int titleBar = mClient->geometry(window).y - outer.y;
    mInput->clickAt(outer.x + outer.width - CLOSE_BUTTON_INSET, outer.y + titleBar / 2);
}

} // namespace e2e
