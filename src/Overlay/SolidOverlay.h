#pragma once

#include <OgreCamera.h>
#include <OgreRenderQueueListener.h>

// The engine draws every pass in the camera's polygon mode, the overlay's too: wireframe or points would
// turn the panels and the logo into lines. This draws the overlay's queue solid and gives the camera its
// own mode back for the next frame's scene. It listens to the scene's render queue while it exists.
class SolidOverlay : public Ogre::RenderQueueListener
{
public:
    SolidOverlay(Ogre::SceneManager& scene, Ogre::Camera& camera);
    ~SolidOverlay() override;

    SolidOverlay(const SolidOverlay&) = delete;
    SolidOverlay& operator=(const SolidOverlay&) = delete;

    void renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                            bool& skipThisInvocation) override;
    void renderQueueEnded(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                          bool& repeatThisInvocation) override;

private:
    Ogre::SceneManager& mScene;
    Ogre::Camera& mCamera;
    Ogre::PolygonMode mSceneMode = Ogre::PM_SOLID;
};
