/*
 * Converts OIS keyboard and mouse events into the OgreBites event structs. Two constant tables
 * hold the pairs of codes: toKeyboardEvent looks its key up through toKeycode, while toButtonEvent
 * scans the button table itself. Motion and wheel events are both made from an OIS mouse event,
 * since OIS keeps the wheel as the Z axis of the mouse state. The functions keep no state between
 * calls, so their order does not matter, and a code without a row comes out as 0 instead of
 * failing.
 */
#include "Input/InputBridge.h"

namespace
{
// One pair of matching codes. The initialisers in KEY_TABLE are positional, so the OIS code has to
// stay the first field.
struct KeyRow
{
    OIS::KeyCode ois;
    OgreBites::Keycode bites;
};

// The engine's events use the key codes of SDL: characters for printable keys, named codes for the rest.
// The engine names only one Shift key, so both Shift keys are that one.
const KeyRow KEY_TABLE[] = {
    {OIS::KC_A, 'a'},
    {OIS::KC_B, 'b'},
    {OIS::KC_C, 'c'},
    {OIS::KC_D, 'd'},
    {OIS::KC_E, 'e'},
    {OIS::KC_F, 'f'},
    {OIS::KC_G, 'g'},
    {OIS::KC_H, 'h'},
    {OIS::KC_I, 'i'},
    {OIS::KC_J, 'j'},
    {OIS::KC_K, 'k'},
    {OIS::KC_L, 'l'},
    {OIS::KC_M, 'm'},
    {OIS::KC_N, 'n'},
    {OIS::KC_O, 'o'},
    {OIS::KC_P, 'p'},
    {OIS::KC_Q, 'q'},
    {OIS::KC_R, 'r'},
    {OIS::KC_S, 's'},
    {OIS::KC_T, 't'},
    {OIS::KC_U, 'u'},
    {OIS::KC_V, 'v'},
    {OIS::KC_W, 'w'},
    {OIS::KC_X, 'x'},
    {OIS::KC_Y, 'y'},
    {OIS::KC_Z, 'z'},
    {OIS::KC_0, '0'},
    {OIS::KC_1, '1'},
    {OIS::KC_2, '2'},
    {OIS::KC_3, '3'},
    {OIS::KC_4, '4'},
    {OIS::KC_5, '5'},
    {OIS::KC_6, '6'},
    {OIS::KC_7, '7'},
    {OIS::KC_8, '8'},
    {OIS::KC_9, '9'},
    {OIS::KC_ESCAPE, OgreBites::SDLK_ESCAPE},
    {OIS::KC_RETURN, OgreBites::SDLK_RETURN},
    {OIS::KC_SPACE, OgreBites::SDLK_SPACE},
    {OIS::KC_DELETE, OgreBites::SDLK_DELETE},
    {OIS::KC_BACK, '\b'},
    {OIS::KC_TAB, '\t'},
    {OIS::KC_MINUS, '-'},
    {OIS::KC_EQUALS, '='},
    {OIS::KC_COMMA, ','},
    {OIS::KC_PERIOD, '.'},
    {OIS::KC_SLASH, '/'},
    {OIS::KC_UP, OgreBites::SDLK_UP},
    {OIS::KC_DOWN, OgreBites::SDLK_DOWN},
    {OIS::KC_LEFT, OgreBites::SDLK_LEFT},
    {OIS::KC_RIGHT, OgreBites::SDLK_RIGHT},
    {OIS::KC_PGUP, OgreBites::SDLK_PAGEUP},
    {OIS::KC_PGDOWN, OgreBites::SDLK_PAGEDOWN},
    {OIS::KC_HOME, OgreBites::SDLK_HOME},
    {OIS::KC_END, OgreBites::SDLK_END},
    {OIS::KC_INSERT, OgreBites::SDLK_INSERT},
    {OIS::KC_LSHIFT, OgreBites::SDLK_LSHIFT},
    {OIS::KC_RSHIFT, OgreBites::SDLK_LSHIFT},
    {OIS::KC_SYSRQ, OgreBites::SDLK_PRINTSCREEN},
    {OIS::KC_PAUSE, OgreBites::SDLK_PAUSE},
    {OIS::KC_SCROLL, OgreBites::SDLK_SCROLLLOCK},
    {OIS::KC_NUMLOCK, OgreBites::SDLK_NUMLOCKCLEAR},
    {OIS::KC_NUMPADENTER, OgreBites::SDLK_KP_ENTER},
    {OIS::KC_ADD, OgreBites::SDLK_KP_PLUS},
    {OIS::KC_SUBTRACT, OgreBites::SDLK_KP_MINUS},
    {OIS::KC_MULTIPLY, OgreBites::SDLK_KP_MULTIPLY},
    {OIS::KC_DIVIDE, OgreBites::SDLK_KP_DIVIDE},
    {OIS::KC_DECIMAL, OgreBites::SDLK_KP_PERIOD},
    {OIS::KC_NUMPAD0, OgreBites::SDLK_KP_0},
    {OIS::KC_NUMPAD1, OgreBites::SDLK_KP_1},
    {OIS::KC_NUMPAD2, OgreBites::SDLK_KP_2},
    {OIS::KC_NUMPAD3, OgreBites::SDLK_KP_3},
    {OIS::KC_NUMPAD4, OgreBites::SDLK_KP_4},
    {OIS::KC_NUMPAD5, OgreBites::SDLK_KP_5},
    {OIS::KC_NUMPAD6, OgreBites::SDLK_KP_6},
    {OIS::KC_NUMPAD7, OgreBites::SDLK_KP_7},
    {OIS::KC_NUMPAD8, OgreBites::SDLK_KP_8},
    {OIS::KC_NUMPAD9, OgreBites::SDLK_KP_9},
    {OIS::KC_F1, OgreBites::SDLK_F1},
    {OIS::KC_F2, OgreBites::SDLK_F2},
    {OIS::KC_F3, OgreBites::SDLK_F3},
    {OIS::KC_F4, OgreBites::SDLK_F4},
    {OIS::KC_F5, OgreBites::SDLK_F5},
    {OIS::KC_F6, OgreBites::SDLK_F6},
    {OIS::KC_F7, OgreBites::SDLK_F7},
    {OIS::KC_F8, OgreBites::SDLK_F8},
    {OIS::KC_F9, OgreBites::SDLK_F9},
    {OIS::KC_F10, OgreBites::SDLK_F10},
    {OIS::KC_F11, OgreBites::SDLK_F11},
    {OIS::KC_F12, OgreBites::SDLK_F12},
};

struct ButtonRow
{
    OIS::MouseButtonID ois;
    unsigned char bites;
};

// Only these three buttons have a code; another OIS button leaves the event's button at 0.
const ButtonRow BUTTON_TABLE[] = {
    {OIS::MB_Left, OgreBites::BUTTON_LEFT},
    {OIS::MB_Middle, OgreBites::BUTTON_MIDDLE},
    {OIS::MB_Right, OgreBites::BUTTON_RIGHT},
};

const int WHEEL_NOTCH = 120;
} // namespace

namespace InputBridge
{
// The scan takes the first row that matches, so a second row for the same OIS key would have no
// effect. Two keys may share a result, as the Shift keys do, so a result does not always lead back
// to one key.
OgreBites::Keycode toKeycode(OIS::KeyCode key)
{
    for (const KeyRow& row : KEY_TABLE)
    {
        if (row.ois == key)
            return row.bites;
    }
    return 0;
}

// The caller passes the type, because the OIS event does not say whether the key went down or up.
// A key without a row still yields an event, with sym 0.
OgreBites::KeyboardEvent toKeyboardEvent(const OIS::KeyEvent& arg, int type)
{
    // The empty braces zero the struct, so fields that are not assigned below hold 0 and not
    // leftover stack data.
    OgreBites::KeyboardEvent evt{};
    evt.type = type;
    evt.keysym.sym = toKeycode(arg.key);
    return evt;
}

OgreBites::MouseMotionEvent toMotionEvent(const OIS::MouseEvent& arg)
{
    OgreBites::MouseMotionEvent evt{};
    evt.type = OgreBites::MOUSEMOTION;
    evt.x = arg.state.X.abs;
    evt.y = arg.state.Y.abs;
    evt.xrel = arg.state.X.rel;
    evt.yrel = arg.state.Y.rel;
    return evt;
}

OgreBites::MouseWheelEvent toWheelEvent(const OIS::MouseEvent& arg)
{
    OgreBites::MouseWheelEvent evt{};
    evt.type = OgreBites::MOUSEWHEEL;
    // Integer division rounds towards zero: a rel of 240 gives 2, -120 gives -1 and 60 gives 0.
    evt.y = arg.state.Z.rel / WHEEL_NOTCH;
    return evt;
}

OgreBites::MouseButtonEvent toButtonEvent(const OIS::MouseEvent& arg, OIS::MouseButtonID id, int type)
{
    OgreBites::MouseButtonEvent evt{};
    evt.type = type;
    evt.x = arg.state.X.abs;
    evt.y = arg.state.Y.abs;
    // Each press or release counts as a single click, so a double click arrives as separate events
    // with a count of 1.
    evt.clicks = 1;
    for (const ButtonRow& row : BUTTON_TABLE)
    {
        if (row.ois == id)
            evt.button = row.bites;
    }
    return evt;
}
} // namespace InputBridge
