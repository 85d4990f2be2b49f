#pragma once

#include "Pictures/Picture.h"

#include <string>

namespace Ogre
{
class RenderWindow;
class Root;
} // namespace Ogre

namespace render
{

// The window that a picture is drawn in: of the picture's size, whatever the screen's, from the saved
// settings but never full screen, without the dialog, and never shown. Its frames are drawn as the
// program's window draws them and read before they would be shown: the engine draws a render texture
// upside down, which turns round what shaders measure across the screen (dFdy), so a texture would not
// show every material as the window does. The settings are not saved: nothing was chosen.
Ogre::RenderWindow* openHiddenWindow(Ogre::Root& root, const std::string& pluginsFile,
                                     pictures::PictureSize size);

// What the window has drawn and not yet shown: called between the frame's drawing and its showing (from
// a frame listener's frameRenderingQueued).
pictures::Picture drawnFrame(Ogre::RenderWindow& window);

// Hides every overlay: the frame statistics, the logo, the details panel, the messages.
void hideOverlays();

// Draws `frames` frames, each as if a sixtieth of a second had passed since the one before: what moves
// with the engine's clock (the water's waves) shows the same in every run.
void drawFrames(Ogre::Root& root, int frames);

} // namespace render
