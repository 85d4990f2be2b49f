#pragma once

#include <OgreRenderSystem.h>
#include <OgreString.h>

#include <string>

// The size of the render window as the settings give it ("1024 x 768"), checked before the window is
// made: the windowing system ends the program for a size of 0, and a window larger than the screen lies
// off it, where the window manager may crash the program.
struct VideoModeFix
{
    std::string mode;   // the mode to use instead; empty when the asked one is fine
    std::string reason; // why the asked one is not
};

// `offered` are the screen's modes, as the render system lists them. A mode that cannot be read, is 0 or
// is larger than every offered mode is replaced by the largest offered mode that is not larger than asked
// (the smallest offered where none is, the largest where nothing could be read).
VideoModeFix fitVideoMode(const std::string& asked, const Ogre::StringVector& offered);

// Gives the render system a fitting "Video Mode" where its own does not fit, and says so on standard error,
// naming `settingsFile`, where the mode came from.
void useFittingVideoMode(Ogre::RenderSystem& renderSystem, const std::string& settingsFile);
