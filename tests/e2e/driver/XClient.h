#pragma once

#include "Image.h"
#include "Wait.h"

#include "XTypes.h"

#include <optional>
#include <string>

namespace e2e
{

// A window's place on the screen (root coordinates) and size.
struct Geometry
{
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// A connection to an X server that looks at windows as a window manager or a screen grabber would.
// Made before the program starts, it makes the window-manager protocol's names exist on the server, as
// a desktop's window manager has: the engine looks WM_DELETE_WINDOW up without creating it, and on a bare
// server would otherwise register a null close protocol for its window. X errors (a window that went away
// meanwhile) do not end the test process: the call that met one reports it by its result or by
// std::runtime_error.
class XClient
{
public:
    explicit XClient(const std::string& display);
    ~XClient();

    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    XDisplay* raw() const { return mDisplay; }

    // A top-level window whose title (WM_NAME) is `title`, mapped or not.
    std::optional<WindowId> findWindow(const std::string& title) const;
    // The window titled `title` once it is mapped; nullopt after `timeout` or once `giveUp` holds.
    std::optional<WindowId> waitForMappedWindow(const std::string& title, milliseconds timeout,
                                                const std::function<bool()>& giveUp = {}) const;
    bool isMapped(WindowId window) const;
    Geometry geometry(WindowId window) const;
    std::string title(WindowId window) const;

    // The window's contents as shown on the screen.
    Image capture(WindowId window) const;
    // Asks the window's owner to close it, as a window manager does (WM_PROTOCOLS / WM_DELETE_WINDOW).
    void requestClose(WindowId window) const;
    // Gives the window a new size, as a user dragging its border would (no window manager intervenes).
    void resize(WindowId window, int width, int height) const;

private:
    XDisplay* mDisplay;
    unsigned long mProtocols;    // the WM_PROTOCOLS atom
    unsigned long mDeleteWindow; // the WM_DELETE_WINDOW atom
};

} // namespace e2e
