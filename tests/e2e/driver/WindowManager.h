#pragma once

#include "Input.h"
#include "Process.h"
#include "XClient.h"

#include <memory>
#include <string>

namespace e2e
{

// A real window manager (openbox, with Debian's default configuration) on an X server, as a desktop has:
// it frames and places top-level windows, gives the keyboard focus to a new window and to a clicked one,
// and closes the focused window on Alt+F4. Ready once constructed; stopped at destruction. Its operations
// act as a user at that desktop does, through a connection of their own.
class WindowManager
{
public:
    explicit WindowManager(const std::string& display);
    ~WindowManager();

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Has the manager give `window` the keyboard focus, as a task bar does; false if it has not within
    // `timeout`.
    bool focus(WindowId window, milliseconds timeout) const;
    // Gives `window` the focus, then presses Alt+F4, which the manager turns into a close request; throws if
    // the window does not get the focus within `timeout`.
    void closeWithAltF4(WindowId window, milliseconds timeout) const;
    // Clicks the close button at the right end of the title bar that the manager draws over `window`.
    void clickCloseButton(WindowId window) const;
    // The manager's frame around `window`: its place and size on the screen.
    Geometry frame(WindowId window) const;

private:
    std::unique_ptr<Process> mProcess;
    std::unique_ptr<XClient> mClient;
    std::unique_ptr<Input> mInput;
};

} // namespace e2e
