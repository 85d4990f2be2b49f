#pragma once

#include "Pictures/Picture.h"

#include <optional>
#include <string>

namespace Ogre
{
class RenderWindow;
class Root;
} // namespace Ogre

struct _XDisplay;

// The title of every program's render window.
inline constexpr const char* RENDER_WINDOW_TITLE = "TutorialApplication Render Window";

// The executable's own name, whatever link or path started it: "Tiskavar".
std::string programName();

// Names the program's windows as desktop programs name theirs, so that task bars, window rules and tools
// such as xdotool or wmctrl find them: WM_CLASS (instance "tiskavar", class "Tiskavar": the program's own
// file name), _NET_WM_PID with WM_CLIENT_MACHINE. A window manager reads them when the window is mapped,
// so they are set before. `window` is an X window of `display`.
void nameForDesktop(_XDisplay* display, unsigned long window);

// The render window, made as the root's initialise(true, title) makes it from the render system's
// settings, but named for the desktop (and given _NET_WM_NAME, the title as UTF-8) before it is shown.
// The title stays as it is. Given `hiddenAt`, it is made of that size instead and stays hidden: a window
// whose frames are read, never shown.
Ogre::RenderWindow* openNamedWindow(Ogre::Root& root, const std::string& title,
                                    std::optional<pictures::PictureSize> hiddenAt = std::nullopt);
