#pragma once

#include "Image.h"
#include "Wait.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>

// A plain window of the test's own, on its own connection, standing in for a program's window: it draws
// one colour and reports the input and client messages that reach it.
class TestWindow
{
public:
    TestWindow(const std::string& display, const std::string& title, int x, int y, int width, int height);
    ~TestWindow();

    ::Window id() const { return mWindow; }
    void map();
    // Fills the window with `colour` and waits until the server has done it.
    void fill(e2e::Rgb colour);
    void fillRect(e2e::Rgb colour, int x, int y, int width, int height);
    // The next event of `type` within `timeout`, skipping others.
    std::optional<XEvent> nextEvent(int type, e2e::milliseconds timeout = e2e::milliseconds(1000));
    bool isDeleteRequest(const XEvent& event) const;

private:
    ::Display* mDisplay;
    ::Window mWindow;
    Atom mDeleteWindow;
};
