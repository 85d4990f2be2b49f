// What runs every frame and on window events.
#include "BaseApplication.h"

bool BaseApplication::frameRenderingQueued(const Ogre::FrameEvent& evt)
{
    // A closed window has already taken the input devices with it.
    if (mWindow->isClosed())
        return false;
    if (mShutDown)
        return false;

    mKeyboard->capture();
    mMouse->capture();

    mTrayMgr->frameRendered(evt);
    if (!mTrayMgr->isDialogVisible())
    {
        mCameraMan->frameRendered(evt);
        if (mDetailsPanel->isVisible())
            refreshCameraRows();
    }
    return true;
}

void BaseApplication::refreshCameraRows()
{
    const Ogre::Vector3 position = mCamera->getDerivedPosition();
    const Ogre::Quaternion orientation = mCamera->getDerivedOrientation();
    mDetailsPanel->setParamValue(0, Ogre::StringConverter::toString(position.x));
    mDetailsPanel->setParamValue(1, Ogre::StringConverter::toString(position.y));
    mDetailsPanel->setParamValue(2, Ogre::StringConverter::toString(position.z));
    mDetailsPanel->setParamValue(4, Ogre::StringConverter::toString(orientation.w));
    mDetailsPanel->setParamValue(5, Ogre::StringConverter::toString(orientation.x));
    mDetailsPanel->setParamValue(6, Ogre::StringConverter::toString(orientation.y));
    mDetailsPanel->setParamValue(7, Ogre::StringConverter::toString(orientation.z));
}

void BaseApplication::windowResized(Ogre::RenderWindow* rw)
{
    unsigned int width, height, depth;
    int left, top;
    rw->getMetrics(width, height, depth, left, top);

    // The clipping area is the one part of the mouse state that the input library lets a caller set.
    const OIS::MouseState& ms = mMouse->getMouseState();
    ms.width = width;
    ms.height = height;
}

void BaseApplication::windowClosed(Ogre::RenderWindow* rw)
{
    if (rw != mWindow || !mInputManager)
        return;
    mInputManager->destroyInputObject(mMouse);
    mInputManager->destroyInputObject(mKeyboard);
    OIS::InputManager::destroyInputSystem(mInputManager);
    mInputManager = nullptr;
}
