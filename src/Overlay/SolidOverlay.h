#pragma once

#include <OgreCamera.h>
#include <OgreRenderQueueListener.h>

// The engine draws every pass in the camera's polygon mode, the overlay's too: wireframe or points would
// turn the panels and the logo into lines. This draws the overlay's queue solid and gives the camera its
// own mode back for the next frame's scene.
class SolidOverlay : public Ogre::RenderQueueListener
{
public:
    explicit SolidOverlay(Ogre::Camera* camera) : mCamera(camera) {}

    void renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                            bool& skipThisInvocation) override;
    void renderQueueEnded(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                          bool& repeatThisInvocation) override;

private:
    Ogre::Camera* mCamera;
    Ogre::PolygonMode mSceneMode = Ogre::PM_SOLID;
};
