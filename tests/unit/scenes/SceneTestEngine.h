#pragma once

#include "HeadlessEngine.h"

#include <OgreSceneManager.h>
#include <OgreTextureManager.h>

// The engine as the scenes meet it, without a window or render system: meshes, materials, textures,
// one scene manager, and the generated media as a resource location unless a test leaves it out.
class SceneTestEngine
{
public:
    enum class Media
    {
        Present,
        Missing
    };

    explicit SceneTestEngine(Media media = Media::Present);

    Ogre::SceneManager* sceneManager() const { return mSceneMgr; }

private:
    media::HeadlessEngine mEngine{""};
    // Declared after the engine: the texture manager leaves the resource groups while they exist.
    Ogre::DefaultTextureManager mTextures;
    Ogre::SceneManager* mSceneMgr;
};
