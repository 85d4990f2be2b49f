#pragma once

#include <OIS.h>
#include <OgreInput.h>

// Input events of the input library turned into the events that the overlay and the camera man take.
// Translation only: what an event does is decided by the application's handlers.
namespace InputBridge
{
// The key code that the camera man and the overlay know for an OIS key; 0 for keys they have no name for.
OgreBites::Keycode toKeycode(OIS::KeyCode key);

OgreBites::KeyboardEvent toKeyboardEvent(const OIS::KeyEvent& arg, int type);
OgreBites::MouseMotionEvent toMotionEvent(const OIS::MouseEvent& arg);
// One notch of the wheel is one step, as in the event library whose codes the engine adopted.
OgreBites::MouseWheelEvent toWheelEvent(const OIS::MouseEvent& arg);
OgreBites::MouseButtonEvent toButtonEvent(const OIS::MouseEvent& arg, OIS::MouseButtonID id, int type);
} // namespace InputBridge
