#pragma once

#include "Image.h"
#include "Wait.h"

#include "XTypes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e
{

// A window's place on the screen (root coordinates) and size: its own, inside any frame that a window
// manager puts around it.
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
// The widths of a window manager's frame around a window, on each side.
struct FrameExtents
{
    int left = 0, right = 0, top = 0, bottom = 0;
};

class XClient
{
public:
    explicit XClient(const std::string& display);
    ~XClient();

    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    XDisplay* raw() const { return mDisplay; }

    // A window whose title (WM_NAME) is `title`, mapped or not: a top-level one, or a program's window
    // inside the frame of a window manager.
    std::optional<WindowId> findWindow(const std::string& title) const;
    // The window titled `title` once it is mapped; nullopt after `timeout` or once `giveUp` holds.
    std::optional<WindowId> waitForMappedWindow(const std::string& title, milliseconds timeout,
                                                const std::function<bool()>& giveUp = {}) const;
    bool isMapped(WindowId window) const;
    Geometry geometry(WindowId window) const;
    std::string title(WindowId window) const;

    // The window's contents as shown on the screen; or only those of `area`, which is quicker.
    Image capture(WindowId window) const;
    Image capture(WindowId window, const Rect& area) const;
    // Asks the window's owner to close it, as a window manager does (WM_PROTOCOLS / WM_DELETE_WINDOW).
    void requestClose(WindowId window) const;
    // Gives the window a new size, as a user dragging its border would; a window manager, if one runs, is
    // asked and applies it.
    void resize(WindowId window, int width, int height) const;

    // The window's WM_CLASS: its instance name and its class name; empty if it has none.
    std::pair<std::string, std::string> windowClass(WindowId window) const;
    // A UTF8_STRING property of the window (_NET_WM_NAME, say); empty if it has none.
    std::string utf8(WindowId window, const std::string& property) const;
    // The 32-bit numbers of a CARDINAL property of the window (_NET_WM_PID, say); empty if it has none.
    std::vector<long> cardinals(WindowId window, const std::string& property) const;
    // Whether this client can take an exclusive grab of the keyboard, or of the pointer, as another program
    // would: none is possible while a client holds one. A grab taken is given back at once.
    bool canGrabKeyboard() const;
    bool canGrabPointer() const;
    // Whether the pointer shows on the screen where it is now: false when the window under it has made it
    // invisible, as a full-screen game does.
    bool pointerShown() const;
    // Opens a plain window of this connection, another program's window for the tests; `where` is its
    // place and size. It lives as long as this connection.
    WindowId openWindow(const std::string& title, const Geometry& where) const;

    // With a window manager running: how far its frame reaches beyond the window on each side
    // (_NET_FRAME_EXTENTS); nullopt where the window has no frame.
    std::optional<FrameExtents> frameExtents(WindowId window) const;
    // Asks the window manager to raise the window and give it the keyboard focus, as a task bar does
    // (_NET_ACTIVE_WINDOW).
    void activate(WindowId window) const;
    // Whether the window holds the keyboard focus.
    bool hasFocus(WindowId window) const;

private:
    std::optional<WindowId> findWindowBelow(WindowId parent, const std::string& title) const;

    XDisplay* mDisplay;
    unsigned long mProtocols;    // the WM_PROTOCOLS atom
    unsigned long mDeleteWindow; // the WM_DELETE_WINDOW atom
};

} // namespace e2e
