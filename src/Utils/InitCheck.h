#pragma once

#include <OgreException.h>
#include <OgreSceneManager.h>

namespace utils
{
// The scene manager a utility stored with Init. A utility used before Init reports it as the engine
// reports a misuse, rather than dereferencing the null pointer.
inline Ogre::SceneManager* initialisedSceneManager(Ogre::SceneManager* sceneMgr, const char* operation)
{
    if (!sceneMgr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                    "Init was not called: no scene manager to create the objects in", operation);
    return sceneMgr;
}
} // namespace utils
