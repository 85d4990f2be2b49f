#pragma once

#include <Ogre.h>

#include <memory>

// What the engine itself needs to show a scene in the programs' window, with plain engine calls: the
// root from the run folder's files, the resource locations that the scene's media need, the saved
// settings, the window, a scene manager, the camera where the programs put it and a black viewport.
// No overlay, no input, no window-event handling.
class BareEngine
{
public:
    BareEngine();

    Ogre::SceneManager* sceneManager() const { return mSceneMgr; }
    Ogre::Camera* camera() const { return mCamera; }

    // The engine's own loop, until a frame listener stops it.
    void run(Ogre::FrameListener& listener);

private:
    void declareSceneMedia();
    void createCamera();

    // Declared before the root, which writes to its log until the end.
    std::unique_ptr<Ogre::LogManager> mLogManager;
    std::unique_ptr<Ogre::Root> mRoot;
    Ogre::RenderWindow* mWindow = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Camera* mCamera = nullptr;
};
