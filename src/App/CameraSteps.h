#pragma once

#include <OgreCameraMan.h>
#include <OgreFrameListener.h>

// The camera man brakes by taking ten times the frame's time off its speed: past a tenth of a second a
// frame, on a slow machine or a heavy scene, the brake overshoots, and past a fifth the camera swings back
// and forth at full speed for ever after the keys are released. Long frames are handed to it in short
// steps, which brake as the user expects; a frame of normal length is one step, as before.
void advanceInSteps(OgreBites::CameraMan& cameraMan, const Ogre::FrameEvent& evt);
