#pragma once

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <memory>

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
    ~SceneTestEngine();

    SceneTestEngine(const SceneTestEngine&) = delete;
    SceneTestEngine& operator=(const SceneTestEngine&) = delete;

    Ogre::SceneManager* sceneManager() const { return mSceneMgr; }

private:
    std::unique_ptr<Ogre::LogManager> mLogManager;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::DefaultTextureManager> mTextures;
    Ogre::SceneManager* mSceneMgr;
};
