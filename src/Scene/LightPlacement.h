#pragma once

#include <OgreLight.h>

// A light's own position and direction, relative to whatever node it is attached to, if any. The engine
// deprecates them in favour of the node's, but a light that stays off the scene graph, or that sits
// apart from the node it hangs on, can be placed only by them.
inline void placeLight(Ogre::Light* light, const Ogre::Vector3& position, const Ogre::Vector3& direction)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    light->setPosition(position);
    light->setDirection(direction);
#pragma GCC diagnostic pop
}
