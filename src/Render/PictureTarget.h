#pragma once

#include "Pictures/Picture.h"

#include <OgreTexture.h>

#include <string>

namespace Ogre
{
class Camera;
class RenderWindow;
class Root;
} // namespace Ogre

namespace render
{

// The render window of a picture drawn off screen: from the saved settings, never full screen, without
// the dialog and never shown. The settings are not saved: nothing was chosen.
Ogre::RenderWindow* openHiddenWindow(Ogre::Root& root, const std::string& pluginsFile,
                                     const std::string& settingsFile);

// A texture of the picture's size that the camera draws into, in the place of the window: any size,
// whatever the screen's. The overlay, which each viewport draws over its scene, only where asked.
class PictureTarget
{
public:
    PictureTarget(Ogre::Camera& camera, pictures::PictureSize size, bool overlay);

    // What the last frame drew.
    pictures::Picture picture() const;

private:
    Ogre::TexturePtr mTexture;
};

// Draws `frames` frames, each as if a sixtieth of a second had passed since the one before: what moves
// with the engine's clock (the water's waves) shows the same in every run.
void drawFrames(Ogre::Root& root, int frames);

} // namespace render
