#pragma once

#include <OgreRenderWindow.h>

#include <X11/Xlib.h>

#include <optional>

// The engine's X connection and window of a render window; none for a window that has no X window.
struct X11Window
{
    Display* display;
    Window handle;
};

inline std::optional<X11Window> x11WindowOf(Ogre::RenderWindow& window)
{
    X11Window found{nullptr, 0};
    window.getCustomAttribute("XDISPLAY", &found.display);
    window.getCustomAttribute("WINDOW", &found.handle);
    if (!found.display || !found.handle)
        return std::nullopt;
    return found;
}
