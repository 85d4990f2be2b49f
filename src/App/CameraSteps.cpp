#include "App/CameraSteps.h"

#include <cmath>

namespace
{
// Short enough that each step's brake takes off a fifth of the speed at most: the camera slows down
// smoothly and never turns back.
const Ogre::Real LONGEST_STEP = 0.02f;
} // namespace

void advanceInSteps(OgreBites::CameraMan& cameraMan, const Ogre::FrameEvent& evt)
{
    const int steps = std::max(1, static_cast<int>(std::ceil(evt.timeSinceLastFrame / LONGEST_STEP)));
    Ogre::FrameEvent step = evt;
    step.timeSinceLastFrame = evt.timeSinceLastFrame / steps;
    step.timeSinceLastEvent = evt.timeSinceLastEvent / steps;
    for (int i = 0; i < steps; ++i)
        cameraMan.frameRendered(step);
}
