/*
 * Draws the picture in a hidden window's back buffer and reads it from there. The window is opened
 * first, since that starts the engine; drawFrames then runs the frames, and drawnFrame is called
 * from within one of them.
 */
#include "Render/PictureWindow.h"

#include "Desktop/DesktopIdentity.h"
#include "Settings/SavedSettings.h"

#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreWindowEventUtilities.h>

namespace render
{

namespace
{
const Ogre::Real FRAME_SECONDS = 1.0f / 60;
} // namespace

Ogre::RenderWindow* openHiddenWindow(Ogre::Root& root, const std::string& pluginsFile,
                                     pictures::PictureSize size)
{
    restoreSavedSettings(root, pluginsFile);
    root.getRenderSystem()->setConfigOption("Full Screen", "No");
    root.initialise(false);
    return openNamedWindow(root, RENDER_WINDOW_TITLE, size);
}

pictures::Picture drawnFrame(Ogre::RenderWindow& window)
{
    pictures::Picture picture(static_cast<int>(window.getWidth()), static_cast<int>(window.getHeight()));
    const Ogre::PixelBox box(window.getWidth(), window.getHeight(), 1, Ogre::PF_BYTE_RGB, picture.data());
    // The one box serves as the area to read, the whole window, and as the memory to fill. The
    // back buffer is named because it holds the frame until the swap.
    window.copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    return picture;
}

void hideOverlays()
{
    // Reaches only the overlays that exist at this moment; one created or shown later is still
    // drawn.
    auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements())
        overlays.getNext()->hide();
}

void drawFrames(Ogre::Root& root, int frames)
{
    root.getRenderSystem()->_initRenderTargets();
    root.clearEventTimes();
    for (int frame = 0; frame < frames; ++frame)
    {
        OgreBites::WindowEventUtilities::messagePump();
        if (!root.renderOneFrame(FRAME_SECONDS))
            return;
    }
}

} // namespace render
