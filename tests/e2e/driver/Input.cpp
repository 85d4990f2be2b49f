/*
 * Turns key, button and pointer actions into XTest requests on a display connection that the
 * caller owns and must keep open. Single actions are flushed at once, since Xlib would otherwise
 * hold them in its output buffer; clickAt and chord are built from them, with a pause while
 * pressed.
 */
#include "Input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace e2e
{

namespace
{
// How long a click or a chord holds down what it presses, as a hand does.
const std::chrono::milliseconds PRESS_TIME(50);
} // namespace

Input::Input(XDisplay* display) : mDisplay(display)
{
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(mDisplay, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
}

void Input::key(KeySym key, bool down) const
{
    // XTest takes physical keys, not symbols, so a keysym that needs Shift presses its key alone
    // unless the caller holds Shift down. Zero means that no key carries the symbol.
    const KeyCode code = XKeysymToKeycode(mDisplay, key);
    if (code == 0)
        throw std::runtime_error("no key for keysym " + std::to_string(key));
    XTestFakeKeyEvent(mDisplay, code, down, CurrentTime);
    XFlush(mDisplay);
}

void Input::keyDown(KeySym key) const
{
    // The parameter hides the method of the same name, hence this->.
    this->key(key, true);
}

void Input::keyUp(KeySym key) const
{
    this->key(key, false);
}

void Input::buttonDown(unsigned button) const
{
    XTestFakeButtonEvent(mDisplay, button, True, CurrentTime);
    XFlush(mDisplay);
}

void Input::buttonUp(unsigned button) const
{
    XTestFakeButtonEvent(mDisplay, button, False, CurrentTime);
    XFlush(mDisplay);
}

void Input::moveTo(int x, int y) const
{
    XTestFakeMotionEvent(mDisplay, DefaultScreen(mDisplay), x, y, CurrentTime);
    XFlush(mDisplay);
}

void Input::moveBy(int dx, int dy) const
{
    XTestFakeRelativeMotionEvent(mDisplay, dx, dy, CurrentTime);
    XFlush(mDisplay);
}

void Input::clickAt(int x, int y) const
{
    moveTo(x, y);
    buttonDown(Button1);
    std::this_thread::sleep_for(PRESS_TIME);
    buttonUp(Button1);
}

void Input::chord(KeySym modifier, KeySym key) const
{
    // The modifier goes down first and comes up last, so that it is held for the whole stroke of
    // the key.
    keyDown(modifier);
    keyDown(key);
    std::this_thread::sleep_for(PRESS_TIME);
    keyUp(key);
    keyUp(modifier);
}

} // namespace e2e
