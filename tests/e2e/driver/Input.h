#pragma once

#include "XTypes.h"

namespace e2e
{

// Keyboard and mouse input through XTest: the server sees it as real device input, so it reaches a client
// that grabbed the keyboard or the pointer, as OIS does.
class Input
{
public:
    explicit Input(XDisplay* display);

    // Key by keysym (XK_F, XK_Escape, XK_Print, ...); throws when the server's keymap has no key for it.
    void keyDown(KeySym key) const;
    void keyUp(KeySym key) const;

    void buttonDown(unsigned button) const;
    void buttonUp(unsigned button) const;
    // Puts the pointer at a point of the screen (root coordinates).
    void moveTo(int x, int y) const;
    // Moves the pointer by a relative amount, as a physical mouse does.
    void moveBy(int dx, int dy) const;
    // Moves the pointer to a point of the screen and clicks the left button there.
    void clickAt(int x, int y) const;
    // Presses `modifier` (XK_Alt_L, say), then `key`, and lets both go in the opposite order.
    void chord(KeySym modifier, KeySym key) const;

private:
    void key(KeySym key, bool down) const;

    XDisplay* mDisplay;
};

} // namespace e2e
