#pragma once

#include <OgreCamera.h>
#include <OgreSceneManager.h>

// A scene class driven without a window: the framework's own camera step places "PlayerCam" in the
// given scene manager, then the scene class builds its scene there.
template <class Scene> class SceneProbe : public Scene
{
public:
    explicit SceneProbe(Ogre::SceneManager* sceneMgr) { this->mSceneMgr = sceneMgr; }

    void placeCamera() { this->createCamera(); }
    void buildScene() { this->createScene(); }
    Ogre::Camera* camera() const { return this->mCamera; }
};
