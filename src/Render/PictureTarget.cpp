/*
 * Draws the camera's scene into a texture and copies its pixels back to memory. The hidden window
 * is opened first, because initialising the engine and making a window give the texture a renderer
 * to live in. The target then ties the camera to the texture, drawFrames renders into it, and
 * picture() reads the result.
 */
#include "Render/PictureTarget.h"

#include "Desktop/DesktopIdentity.h"
#include "Settings/SavedSettings.h"
#include "Settings/VideoMode.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <OgreWindowEventUtilities.h>

namespace render
{

namespace
{
const Ogre::Real FRAME_SECONDS = 1.0f / 60;
} // namespace

Ogre::RenderWindow* openHiddenWindow(Ogre::Root& root, const std::string& pluginsFile,
                                     const std::string& settingsFile)
{
    restoreSavedSettings(root, pluginsFile);
    Ogre::RenderSystem& renderer = *root.getRenderSystem();
    renderer.setConfigOption("Full Screen", "No");
    // Hidden, the window still needs a size that the windowing system can make.
    useFittingVideoMode(renderer, settingsFile);
    // The renderer's options are set before this call, which starts the renderer with them; false
    // leaves the window to the next line.
    root.initialise(false);
    return openNamedWindow(root, RENDER_WINDOW_TITLE, false);
}

PictureTarget::PictureTarget(Ogre::Camera& camera, pictures::PictureSize size, bool overlay)
{
    // The texture's name is fixed and the engine refuses a duplicate, so two targets cannot exist
    // side by side.
    mTexture = Ogre::TextureManager::getSingleton().createManual(
        "Picture", Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
        static_cast<Ogre::uint>(size.width), static_cast<Ogre::uint>(size.height), 0, Ogre::PF_BYTE_RGB,
        Ogre::TU_RENDERTARGET);
    Ogre::Viewport* viewport = mTexture->getBuffer()->getRenderTarget()->addViewport(&camera);
    viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    viewport->setOverlaysEnabled(overlay);
    // Converted before dividing: 800 by 600 gives about 1.33, where whole numbers would give 1.
    camera.setAspectRatio(Ogre::Real(size.width) / Ogre::Real(size.height));
}

pictures::Picture PictureTarget::picture() const
{
    pictures::Picture picture(static_cast<int>(mTexture->getWidth()),
                              static_cast<int>(mTexture->getHeight()));
    // The box wraps the picture's own memory, so the copy lands there directly, three bytes a
    // pixel and no gap between rows.
    const Ogre::PixelBox box(mTexture->getWidth(), mTexture->getHeight(), 1, Ogre::PF_BYTE_RGB,
                             picture.data());
    mTexture->getBuffer()->blitToMemory(box);
    return picture;
}

void drawFrames(Ogre::Root& root, int frames)
{
    // The engine's own rendering loop does these two steps first; calling renderOneFrame directly
    // leaves them to be done here.
    root.getRenderSystem()->_initRenderTargets();
    root.clearEventTimes();
    for (int frame = 0; frame < frames; ++frame)
    {
        OgreBites::WindowEventUtilities::messagePump();
        // False means that a frame listener asked to stop, so fewer frames than asked may be
        // drawn.
        if (!root.renderOneFrame(FRAME_SECONDS))
            return;
    }
}

} // namespace render
