/*
 * Looks at and acts on the windows of other programs over one X connection, which the object opens
 * and closes. Windows are found by title in the window tree, and most other methods take the id
 * found. As such a window can vanish at any moment, X errors are swallowed and failure shows in
 * the results of the calls: as an empty value, nullopt, false or an exception, depending on the
 * method.
 */
#include "XClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <stdexcept>

namespace e2e
{

namespace
{
// Xlib's default handler ends the whole process on an error, such as a request about a window that
// has just been closed.
int ignoreErrors(::Display*, XErrorEvent*)
{
    return 0;
}

// Counts the zero bits below the mask: 0xFF0000 gives 16. The test for a zero mask keeps the loop
// from running forever.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
    {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// With mask 0xFF00, pixel 0x123456 gives 0x3400 >> 8 = 0x34. Values are not scaled, so the full
// range of 0 to 255 needs a mask of eight bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    return static_cast<std::uint8_t>((pixel & mask) >> shiftOf(mask));
}

// A message of the window-manager protocols about `window`: its type, a first value and the time.
XEvent clientMessage(::Window window, Atom type, long value)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = value;
    event.xclient.data.l[1] = CurrentTime;
    return event;
}
} // namespace

XClient::XClient(const std::string& display) : mDisplay(XOpenDisplay(display.c_str()))
{
    if (!mDisplay)
        throw std::runtime_error("cannot open display " + display);
    // The handler is global to the process: it also covers connections opened elsewhere, such as
    // that of MapWatch.
    XSetErrorHandler(ignoreErrors);
    mProtocols = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    mDeleteWindow = XInternAtom(mDisplay, "WM_DELETE_WINDOW", False);
    XSync(mDisplay, False);
}

XClient::~XClient()
{
    XCloseDisplay(mDisplay);
}

std::string XClient::title(WindowId window) const
{
    char* name = nullptr;
    if (!XFetchName(mDisplay, window, &name) || !name)
        return {};
    std::string result = name;
    XFree(name);
    return result;
}

std::optional<WindowId> XClient::findWindow(const std::string& title) const
{
    return findWindowBelow(DefaultRootWindow(mDisplay), title);
}

// Checks all children of `parent` before going deeper. The descent is needed because a window
// manager puts a program's window inside a frame of its own. An empty `title` matches the first
// window without a name, as title() returns empty text for it.
std::optional<WindowId> XClient::findWindowBelow(WindowId parent, const std::string& title) const
{
    ::Window root = 0, parentOfParent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(mDisplay, parent, &root, &parentOfParent, &children, &count))
        return std::nullopt;
    std::optional<WindowId> found;
    for (unsigned i = 0; i < count && !found; ++i)
        if (this->title(children[i]) == title)
            found = children[i];
    for (unsigned i = 0; i < count && !found; ++i)
        found = findWindowBelow(children[i], title);
    // Xlib allocated the list, and it is null when there are no children.
    if (children)
        XFree(children);
    return found;
}

std::optional<WindowId> XClient::waitForMappedWindow(const std::string& title, milliseconds timeout,
                                                     const std::function<bool()>& giveUp) const
{
    std::optional<WindowId> window;
    waitUntil(
        [&]
        {
            window = findWindow(title);
            // Searches anew at each try, since a program may replace its window while it starts.
            // `giveUp` may be empty; when it holds, it ends the wait early.
            return (window && isMapped(*window)) || (giveUp && giveUp());
        },
        timeout);
    // The wait may have ended through `giveUp` or the timeout, so its result alone does not prove
    // that there is a window.
    if (window && isMapped(*window))
        return window;
    return std::nullopt;
}

bool XClient::isMapped(WindowId window) const
{
    XWindowAttributes attributes;
    // IsViewable also requires every ancestor to be mapped, so a window inside a hidden frame does
    // not count.
    return XGetWindowAttributes(mDisplay, window, &attributes) && attributes.map_state == IsViewable;
}

Geometry XClient::geometry(WindowId window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(mDisplay, window, &attributes))
        throw std::runtime_error("window is gone");
    Geometry g{0, 0, attributes.width, attributes.height};
    ::Window child = 0;
    // The position in the attributes is relative to the parent, which may be a frame, so the
    // window's origin is translated to root coordinates instead.
    XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), 0, 0, &g.x, &g.y, &child);
    return g;
}

Image XClient::capture(WindowId window) const
{
    const Geometry g = geometry(window);
    return capture(window, {0, 0, g.width, g.height});
}

// `area` is in the window's own coordinates and must lie within it, and the window must be
// viewable; otherwise the server refuses and this throws.
Image XClient::capture(WindowId window, const Rect& area) const
{
    XImage* shot = XGetImage(mDisplay, window, area.x, area.y, static_cast<unsigned>(area.width),
                             static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!shot)
        throw std::runtime_error("cannot capture window");
    Image image(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.set(x, y,
                      {channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                       channel(pixel, shot->blue_mask)});
        }
    XDestroyImage(shot);
    return image;
}

void XClient::requestClose(WindowId window) const
{
    XEvent event = clientMessage(window, mProtocols, static_cast<long>(mDeleteWindow));
    // With an empty event mask the server delivers the event to the client that created the
    // window, which decides itself whether to close.
    XSendEvent(mDisplay, window, False, NoEventMask, &event);
    XFlush(mDisplay);
}

void XClient::resize(WindowId window, int width, int height) const
{
    XResizeWindow(mDisplay, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Sends the request without waiting, so the window may still have its old size on return.
    XFlush(mDisplay);
}

std::pair<std::string, std::string> XClient::windowClass(WindowId window) const
{
    XClassHint hint{};
    if (!XGetClassHint(mDisplay, window, &hint))
        return {};
    // Copies both strings before Xlib's memory is freed; a missing one becomes empty text.
    std::pair<std::string, std::string> names{hint.res_name ? hint.res_name : "",
                                              hint.res_class ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

std::string XClient::utf8(WindowId window, const std::string& property) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(mDisplay, property.c_str(), False);
    const Atom utf8String = XInternAtom(mDisplay, "UTF8_STRING", False);
    std::string text;
    // The length is in units of four bytes, so at most 4096 bytes are read. A property that is
    // absent or of another type leaves the text empty.
    if (XGetWindowProperty(mDisplay, window, name, 0, 1024, False, utf8String, &type, &format, &items,
                           &remaining, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), items);
    if (data)
        XFree(data);
    return text;
}

std::vector<long> XClient::cardinals(WindowId window, const std::string& property) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(mDisplay, property.c_str(), False);
    std::vector<long> values;
    // Reads at most 64 values; an absent property gives an empty list.
    if (XGetWindowProperty(mDisplay, window, name, 0, 64, False, XA_CARDINAL, &type, &format, &items,
                           &remaining, &data) == Success &&
        data && format == 32)
    {
        // Xlib hands 32-bit items out as longs.
        const auto* items32 = reinterpret_cast<const long*>(data);
        values.assign(items32, items32 + items);
    }
    if (data)
        XFree(data);
    return values;
}

// Tests by taking the grab, which fails while another client holds it. The ungrab releases only a
// grab of this connection, so it does not disturb that client.
bool XClient::canGrabKeyboard() const
{
    const int result = XGrabKeyboard(mDisplay, DefaultRootWindow(mDisplay), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    XUngrabKeyboard(mDisplay, CurrentTime);
    // Waits until the server has processed the release, so that a program may grab right after
    // this returns.
    XSync(mDisplay, False);
    return result == GrabSuccess;
}

bool XClient::canGrabPointer() const
{
    const int result = XGrabPointer(mDisplay, DefaultRootWindow(mDisplay), False, ButtonPressMask,
                                    GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime);
    XUngrabPointer(mDisplay, CurrentTime);
    XSync(mDisplay, False);
    return result == GrabSuccess;
}

bool XClient::pointerShown() const
{
    XFixesCursorImage* cursor = XFixesGetCursorImage(mDisplay);
    if (!cursor)
        throw std::runtime_error("the X server tells no cursor image");
    bool shown = false;
    // One ARGB pixel in each long; an invisible cursor is transparent throughout.
    for (int i = 0; i < cursor->width * cursor->height && !shown; ++i)
        shown = (cursor->pixels[i] >> 24) != 0;
    XFree(cursor);
    return shown;
}

WindowId XClient::openWindow(const std::string& title, const Geometry& where) const
{
    const ::Window window =
        XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), where.x, where.y,
                            static_cast<unsigned>(where.width), static_cast<unsigned>(where.height), 0, 0, 0);
    // Named before it is mapped, so the title is there when a window manager first handles the
    // window. Nothing here destroys the window; it goes when the connection closes.
    XStoreName(mDisplay, window, title.c_str());
    XMapWindow(mDisplay, window);
    XSync(mDisplay, False);
    return window;
}

std::optional<FrameExtents> XClient::frameExtents(WindowId window) const
{
    const std::vector<long> sides = cardinals(window, "_NET_FRAME_EXTENTS");
    // A window that no manager has framed normally lacks this property, which gives nullopt. The
    // four values are left, right, top and bottom, in that order.
    if (sides.size() != 4)
        return std::nullopt;
    return FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                        static_cast<int>(sides[3])};
}

void XClient::activate(WindowId window) const
{
    // Sent as a pager or a task bar sends it (source 2), which window managers obey.
    XEvent event = clientMessage(window, XInternAtom(mDisplay, "_NET_ACTIVE_WINDOW", False), 2);
    // Goes to the root window, where the window manager listens with these masks; the target is
    // named only inside the message. The manager acts later, so callers poll hasFocus().
    XSendEvent(mDisplay, DefaultRootWindow(mDisplay), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(mDisplay);
}

bool XClient::hasFocus(WindowId window) const
{
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(mDisplay, &focus, &revert);
    // Only an exact match counts: focus on a child of `window` gives false.
    return focus == window;
}

} // namespace e2e
