// The keyboard commands, and the hand-over of all input to the chain of its listeners.
#include "BaseApplication.h"

#include "App/RenderSettings.h"
#include "App/ViewDescription.h"
#include "Desktop/DesktopIdentity.h"
#include "Input/InputBridge.h"
#include "Log/SafeText.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

const BaseApplication::KeyBinding BaseApplication::KEY_BINDINGS[] = {
    {OIS::KC_F, &BaseApplication::toggleAdvancedFrameStats},
    {OIS::KC_G, &BaseApplication::toggleDetailsPanel},
    {OIS::KC_T, &BaseApplication::stepTextureFiltering},
    {OIS::KC_R, &BaseApplication::stepPolygonMode},
    {OIS::KC_F5, &BaseApplication::reloadTextures},
    {OIS::KC_SYSRQ, &BaseApplication::writeScreenshot},
    {OIS::KC_ESCAPE, &BaseApplication::requestShutDown},
};

bool BaseApplication::keyPressed(const OIS::KeyEvent& arg)
{
    if (mTrayMgr->isDialogVisible())
        return true;

    for (const KeyBinding& binding : KEY_BINDINGS)
    {
        if (binding.key == arg.key)
        {
            (this->*binding.command)();
            break;
        }
    }
    // Command keys fly the camera too, as every other key does.
    mServices.input().keyPressed(InputBridge::toKeyboardEvent(arg, OgreBites::KEYDOWN));
    return true;
}

bool BaseApplication::keyReleased(const OIS::KeyEvent& arg)
{
    mServices.input().keyReleased(InputBridge::toKeyboardEvent(arg, OgreBites::KEYUP));
    return true;
}

bool BaseApplication::mouseMoved(const OIS::MouseEvent& arg)
{
    // The input library reports the wheel as a third axis of the motion.
    const OgreBites::MouseWheelEvent wheel = InputBridge::toWheelEvent(arg);
    mServices.input().mouseMoved(InputBridge::toMotionEvent(arg), arg.state.Z.rel != 0 ? &wheel : nullptr);
    return true;
}

bool BaseApplication::mousePressed(const OIS::MouseEvent& arg, OIS::MouseButtonID id)
{
    mServices.input().mousePressed(InputBridge::toButtonEvent(arg, id, OgreBites::MOUSEBUTTONDOWN));
    return true;
}

bool BaseApplication::mouseReleased(const OIS::MouseEvent& arg, OIS::MouseButtonID id)
{
    mServices.input().mouseReleased(InputBridge::toButtonEvent(arg, id, OgreBites::MOUSEBUTTONUP));
    return true;
}

void BaseApplication::toggleAdvancedFrameStats()
{
    mTrayMgr->toggleAdvancedFrameStats();
}

// The render loop ends at the next frame, which tests the flag before it captures input.
void BaseApplication::requestShutDown()
{
    mShutDown = true;
}

void BaseApplication::toggleDetailsPanel()
{
    if (mDetailsPanel->getTrayLocation() == OgreBites::TL_NONE)
    {
        mTrayMgr->moveWidgetToTray(mDetailsPanel, OgreBites::TL_TOPRIGHT, 0);
        mDetailsPanel->show();
    }
    else
    {
        mTrayMgr->removeWidgetFromTray(mDetailsPanel);
        mDetailsPanel->hide();
    }
}

void BaseApplication::stepTextureFiltering()
{
    const std::string current = mDetailsPanel->getParamValue(9).asUTF8();
    const TextureFilteringStep next = nextTextureFiltering(current.empty() ? '\0' : current[0]);
    Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(next.filtering);
    Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(next.anisotropy);
    mDetailsPanel->setParamValue(9, next.label);
}

void BaseApplication::stepPolygonMode()
{
    const PolygonModeStep next = nextPolygonMode(mCamera->getPolygonMode());
    mCamera->setPolygonMode(next.mode);
    mDetailsPanel->setParamValue(10, next.label);
}

// A texture that fails to reload (a file being written, a broken image) is reported and skipped: the
// others still reload and the session goes on.
void BaseApplication::reloadTextures()
{
    auto textures = Ogre::TextureManager::getSingleton().getResourceIterator();
    while (textures.hasMoreElements())
    {
        const Ogre::ResourcePtr texture = textures.getNext();
        if (!texture->isReloadable())
            continue;
        try
        {
            texture->reload();
        }
        catch (const Ogre::Exception& e)
        {
            std::cerr << safeText("Could not reload texture \"" + texture->getName() +
                                  "\": " + e.getDescription())
                      << std::endl;
        }
    }
}

// A screenshot that cannot be written (read-only folder, full disk) must not end the session. The image
// codec reports a file it cannot write only in the engine's log, so the file itself is looked at; an
// empty one, which a full disk leaves, is no picture and goes.
void BaseApplication::writeScreenshot()
{
    try
    {
        const Ogre::String name = mWindow->writeContentsToTimestampedFile("screenshot", ".jpg");
        std::error_code missing;
        const auto size = std::filesystem::file_size(name, missing);
        if (missing || size == 0)
        {
            std::filesystem::remove(name, missing);
            std::cerr << "Could not write the screenshot " << name << std::endl;
            return;
        }
        writeScreenshotSidecar(name);
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << "Could not write the screenshot: " << safeText(e.getDescription()) << std::endl;
    }
}

// Beside the screenshot, what it shows, so that <Program>-render --from-sidecar draws it again.
void BaseApplication::writeScreenshotSidecar(const std::string& screenshot)
{
    const pictures::PictureSize size{static_cast<int>(mWindow->getWidth()),
                                     static_cast<int>(mWindow->getHeight())};
    try
    {
        pictures::writeSidecar(describeView(programName(), mServices.selectedMaterial(), *mCamera,
                                            mDetailsPanel->getParamValue(9).asUTF8(),
                                            mDetailsPanel->getParamValue(10).asUTF8(), size),
                               pictures::sidecarPathOf(screenshot));
    }
    catch (const std::runtime_error& e)
    {
        std::cerr << "Could not write the screenshot's sidecar: " << safeText(e.what()) << std::endl;
    }
}
