#pragma once

#include <OgreRenderWindow.h>

#include <X11/Xlib.h>

// The render window as the X server knows it: the engine's connection and the window's id.
struct X11Window
{
    Display* display = nullptr;
    Window handle = 0;

    explicit operator bool() const { return display && handle; }
};

inline X11Window x11WindowOf(Ogre::RenderWindow& window)
{
    X11Window x;
    window.getCustomAttribute("XDISPLAY", &x.display);
    window.getCustomAttribute("WINDOW", &x.handle);
    return x;
}
