/*
 * Checks how InputBridge turns OIS key and mouse events into the OgreBites events that the camera
 * man takes. Each test builds an OIS event by hand with a null device, passes it to one of the
 * static translators and compares the fields of the result. Keys come from a table, while mouse
 * motion, wheel and buttons share the stateAt helper.
 */
#include "Input/InputBridge.h"

#include <gtest/gtest.h>

namespace
{
// One OIS key code and the key symbol expected for it. Two keys may share a symbol, as both shift
// keys give SDLK_LSHIFT, and a code without a symbol gives 0, as KC_UNASSIGNED and KC_MEDIASELECT
// do.
struct KeyCase
{
    OIS::KeyCode ois;
    OgreBites::Keycode bites;
};

// The keys that the camera man and the commands rely on, and a few that show the table's shape.
const KeyCase KEY_CASES[] = {
    {OIS::KC_W, 'w'},
    {OIS::KC_A, 'a'},
    {OIS::KC_S, 's'},
    {OIS::KC_D, 'd'},
    {OIS::KC_Q, 'q'},
    {OIS::KC_Z, 'z'},
    {OIS::KC_0, '0'},
    {OIS::KC_9, '9'},
    {OIS::KC_UP, OgreBites::SDLK_UP},
    {OIS::KC_DOWN, OgreBites::SDLK_DOWN},
    {OIS::KC_LEFT, OgreBites::SDLK_LEFT},
    {OIS::KC_RIGHT, OgreBites::SDLK_RIGHT},
    {OIS::KC_PGUP, OgreBites::SDLK_PAGEUP},
    {OIS::KC_PGDOWN, OgreBites::SDLK_PAGEDOWN},
    {OIS::KC_LSHIFT, OgreBites::SDLK_LSHIFT},
    {OIS::KC_RSHIFT, OgreBites::SDLK_LSHIFT},
    {OIS::KC_ESCAPE, OgreBites::SDLK_ESCAPE},
    {OIS::KC_F1, OgreBites::SDLK_F1},
    {OIS::KC_F5, OgreBites::SDLK_F5},
    {OIS::KC_F12, OgreBites::SDLK_F12},
    {OIS::KC_SYSRQ, OgreBites::SDLK_PRINTSCREEN},
    {OIS::KC_UNASSIGNED, 0},
    {OIS::KC_MEDIASELECT, 0},
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyTranslation, KeyCodeAndEventType)
{
    // The character is 0, so the symbol can come from the key code alone.
    const OIS::KeyEvent arg(nullptr, GetParam().ois, 0);
    const OgreBites::KeyboardEvent down = InputBridge::toKeyboardEvent(arg, OgreBites::KEYDOWN);
    EXPECT_EQ(down.keysym.sym, GetParam().bites);
    EXPECT_EQ(down.type, OgreBites::KEYDOWN);
    // The caller chooses the event type and the translator passes it on, so press and release
    // share one path.
    EXPECT_EQ(InputBridge::toKeyboardEvent(arg, OgreBites::KEYUP).type, OgreBites::KEYUP);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyTranslation, ::testing::ValuesIn(KEY_CASES));

// This plain test can share the name of the parameterized suite, because that one is registered
// with the prefix Table.
TEST(KeyTranslation, TheCharacterDoesNotChangeTheCode)
{
    const OIS::KeyEvent shifted(nullptr, OIS::KC_W, 'W');
    EXPECT_EQ(InputBridge::toKeyboardEvent(shifted, OgreBites::KEYDOWN).keysym.sym, 'w');
}

// The event keeps a reference to the state, so callers hold the state in a variable of their own.
OIS::MouseState stateAt(int x, int y, int dx, int dy, int wheel)
{
    OIS::MouseState state;
    state.X.abs = x;
    state.Y.abs = y;
    state.X.rel = dx;
    state.Y.rel = dy;
    // OIS reports the wheel as the relative movement of the Z axis.
    state.Z.rel = wheel;
    return state;
}

TEST(MouseTranslation, MotionCarriesAbsoluteAndRelativeAxes)
{
    const OIS::MouseState state = stateAt(300, 200, -7, 4, 0);
    const OIS::MouseEvent arg(nullptr, state);
    const OgreBites::MouseMotionEvent motion = InputBridge::toMotionEvent(arg);
    EXPECT_EQ(motion.type, OgreBites::MOUSEMOTION);
    EXPECT_EQ(motion.x, 300);
    EXPECT_EQ(motion.y, 200);
    EXPECT_EQ(motion.xrel, -7);
    EXPECT_EQ(motion.yrel, 4);
}

TEST(MouseTranslation, WheelCountsNotches)
{
    // One notch is 120 units: 120 gives 1 and -240 gives -2, so the sign is kept, and no movement
    // gives 0.
    const std::pair<int, int> cases[] = {{120, 1}, {-240, -2}, {0, 0}};
    for (const auto& c : cases)
    {
        const OIS::MouseState state = stateAt(0, 0, 0, 0, c.first);
        const OIS::MouseEvent arg(nullptr, state);
        const OgreBites::MouseWheelEvent wheel = InputBridge::toWheelEvent(arg);
        EXPECT_EQ(wheel.type, OgreBites::MOUSEWHEEL);
        EXPECT_EQ(wheel.y, c.second) << c.first;
    }
}

TEST(MouseTranslation, ButtonsMapToTheirNamesAtTheCursor)
{
    const std::pair<OIS::MouseButtonID, int> cases[] = {{OIS::MB_Left, OgreBites::BUTTON_LEFT},
                                                        {OIS::MB_Middle, OgreBites::BUTTON_MIDDLE},
                                                        {OIS::MB_Right, OgreBites::BUTTON_RIGHT}};
    // One state serves all three buttons, since the button is passed as an argument of its own and
    // not read from the state. The position 10, 20 must appear in each event.
    const OIS::MouseState state = stateAt(10, 20, 0, 0, 0);
    const OIS::MouseEvent arg(nullptr, state);
    for (const auto& c : cases)
    {
        const OgreBites::MouseButtonEvent down =
            InputBridge::toButtonEvent(arg, c.first, OgreBites::MOUSEBUTTONDOWN);
        EXPECT_EQ(down.button, c.second);
        EXPECT_EQ(down.type, OgreBites::MOUSEBUTTONDOWN);
        EXPECT_EQ(down.x, 10);
        EXPECT_EQ(down.y, 20);
    }
}
} // namespace
