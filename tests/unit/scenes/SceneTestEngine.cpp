#include "SceneTestEngine.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>

SceneTestEngine::SceneTestEngine(Media media) : mLogManager(std::make_unique<Ogre::LogManager>())
{
    // Neither console nor file: the engine's own lines would only hide the tests' output.
    mLogManager->createLog("scene_tests.log", true, false, true);
    mRoot = std::make_unique<Ogre::Root>("", "", "");
    mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    mTextures = std::make_unique<Ogre::DefaultTextureManager>();
    // What the render system's start would do: the default material that unnamed materials fall back to.
    Ogre::MaterialManager::getSingleton().initialise();
    if (media == Media::Present)
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(DEMO_MEDIA_DIR, "FileSystem");
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    mSceneMgr = mRoot->createSceneManager();
}

// The texture manager leaves the resource groups while they exist; meshes hold buffers of the buffer
// manager, so that one outlasts the root.
SceneTestEngine::~SceneTestEngine()
{
    mTextures.reset();
    mRoot.reset();
    mBuffers.reset();
}
