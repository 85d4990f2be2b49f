/*
 * Switches the camera to solid polygons as the overlay's render queue starts and back to the mode
 * it had as that queue ends.
 */
#include "Overlay/SolidOverlay.h"

#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>

SolidOverlay::SolidOverlay(Ogre::SceneManager& scene, Ogre::Camera& camera) : mScene(scene), mCamera(camera)
{
    mScene.addRenderQueueListener(this);
}

SolidOverlay::~SolidOverlay()
{
    mScene.removeRenderQueueListener(this);
}

void SolidOverlay::renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String&, bool&)
{
    // Other queues pass through untouched, so the scene is still drawn in the camera's mode.
    if (queueGroupId != Ogre::RENDER_QUEUE_OVERLAY)
        return;
    mSceneMode = mCamera.getPolygonMode();
    mCamera.setPolygonMode(Ogre::PM_SOLID);
}

void SolidOverlay::renderQueueEnded(Ogre::uint8 queueGroupId, const Ogre::String&, bool&)
{
    if (queueGroupId == Ogre::RENDER_QUEUE_OVERLAY)
        mCamera.setPolygonMode(mSceneMode);
}
