/*
 * Turns a seeded random sequence into key, mouse and button events. Each act first lets go of the
 * keys whose time is up, then tries one new input. The keys and the button that are down are
 * remembered until they are released, so that nothing stays pressed when the user is destroyed.
 * The input object is held by reference and must outlive the user, whose destructor still sends
 * through it.
 */
#include "RandomUser.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>

namespace soak
{

namespace
{
const e2e::KeySym KEYS[] = {XK_w,     XK_a,     XK_s,    XK_d,       XK_Up, XK_Down, XK_Left,
                            XK_Right, XK_Prior, XK_Next, XK_Shift_L, XK_f,  XK_g,    XK_t,
                            XK_r,     XK_F5,    XK_q,    XK_space,   XK_1,  XK_Tab};
const unsigned BUTTONS[] = {Button1, Button2, Button3, Button4, Button5};
const std::size_t MOST_KEYS_HELD = 3;
} // namespace

RandomUser::RandomUser(const e2e::Input& input, unsigned seed) : mInput(input), mRandom(seed) {}

RandomUser::~RandomUser()
{
    releaseAll();
}

void RandomUser::act()
{
    // Done before the new input, so that a key that is due makes room for another in the same act.
    releaseDueKeys();
    // Of the 100 values, 30 try a key, 60 move the mouse and 10 press or release a button.
    const int choice = std::uniform_int_distribution<int>(0, 99)(mRandom);
    if (choice < 30)
        pressSomeKey();
    else if (choice < 90)
        moveTheMouse();
    else
        pressSomeButton();
}

void RandomUser::releaseAll()
{
    for (const Held& held : mHeld)
        mInput.keyUp(held.key);
    mHeld.clear();
    if (mButtonHeld)
        mInput.buttonUp(mButtonHeld);
    mButtonHeld = 0;
}

void RandomUser::pressSomeKey()
{
    // An act that ends here, or at a key already down, sends no new input and is not counted.
    if (mHeld.size() >= MOST_KEYS_HELD)
        return;
    const e2e::KeySym key = KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(KEYS) - 1)(mRandom)];
    if (std::any_of(mHeld.begin(), mHeld.end(), [key](const Held& h) { return h.key == key; }))
        return;
    mInput.keyDown(key);
    mHeld.push_back({key, std::uniform_int_distribution<int>(1, 8)(mRandom)});
    ++mInputs;
}

void RandomUser::moveTheMouse()
{
    std::uniform_int_distribution<int> step(-40, 40);
    mInput.moveBy(step(mRandom), step(mRandom));
    ++mInputs;
}

void RandomUser::pressSomeButton()
{
    // One button is down at a time, and the next button act releases it; 0 stands for none, as X
    // numbers its buttons from 1.
    if (mButtonHeld)
    {
        mInput.buttonUp(mButtonHeld);
        mButtonHeld = 0;
    }
    else
    {
        mButtonHeld = BUTTONS[std::uniform_int_distribution<std::size_t>(0, std::size(BUTTONS) - 1)(mRandom)];
        mInput.buttonDown(mButtonHeld);
    }
    ++mInputs;
}

void RandomUser::releaseDueKeys()
{
    for (Held& held : mHeld)
        if (--held.actsLeft <= 0)
            mInput.keyUp(held.key);
    mHeld.erase(std::remove_if(mHeld.begin(), mHeld.end(), [](const Held& h) { return h.actsLeft <= 0; }),
                mHeld.end());
}

} // namespace soak
