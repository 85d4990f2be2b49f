// What runs every frame and on window events.
#include "BaseApplication.h"

#include "App/CameraSteps.h"

bool BaseApplication::frameRenderingQueued(const Ogre::FrameEvent& evt)
{
    // A closed window has already taken the input devices with it.
    if (mWindow->isClosed())
        return false;
    if (mShutDown)
        return false;

    mServices.update();
    mKeyboard->capture();
    mMouse->capture();

    mTrayMgr->frameRendered(evt);
    if (!mTrayMgr->isDialogVisible())
    {
        advanceInSteps(*mCameraMan, evt);
        if (mDetailsPanel->isVisible())
            refreshCameraRows();
    }
    return true;
}

void BaseApplication::refreshCameraRows()
{
    const auto& rows =
        mServices.cameraRows().changed(mCamera->getDerivedPosition(), mCamera->getDerivedOrientation());
    if (rows.empty())
        return;
    // One write for all rows: the panel rebuilds its whole text on each.
    Ogre::StringVector values = mDetailsPanel->getAllParamValues();
    for (const CameraRows::Row& row : rows)
        values[row.index] = row.text;
    mDetailsPanel->setAllParamValues(values);
}

void BaseApplication::windowResized(Ogre::RenderWindow* rw)
{
    mServices.windowResized();
    // Input is gone once the window has closed.
    if (!mMouse)
        return;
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
    mMouse = nullptr;
    mKeyboard = nullptr;
}

// Outside a full-screen grab the window hears no key release once the focus has gone: a key held then
// would fly the camera on while the user works elsewhere. The camera stops at once rather than drifting
// to a halt, which nobody would be watching.
void BaseApplication::windowFocusChange(Ogre::RenderWindow* rw)
{
    if (rw != mWindow || !mKeyboard)
        return;
    releaseHeldKeys();
    mCameraMan->manualStop();
}

// As if the input library had reported the release of every key that it last saw go down.
void BaseApplication::releaseHeldKeys()
{
    for (int code = OIS::KC_UNASSIGNED + 1; code <= OIS::KC_MEDIASELECT; ++code)
    {
        const auto key = static_cast<OIS::KeyCode>(code);
        if (mKeyboard->isKeyDown(key))
            keyReleased(OIS::KeyEvent(mKeyboard, key, 0));
    }
}
