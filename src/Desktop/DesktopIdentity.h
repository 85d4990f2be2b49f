#pragma once

namespace Ogre
{
class RenderWindow;
}

// Names the render window as desktop programs name theirs, so that task bars, window rules and tools such
// as xdotool or wmctrl find it: WM_CLASS (instance "tiskavar", class "Tiskavar": the program's own file
// name), _NET_WM_PID with WM_CLIENT_MACHINE, and _NET_WM_NAME, the title as UTF-8. The title stays as
// it is. Called once, after the window is created.
void nameWindowForDesktop(Ogre::RenderWindow& window);
