#pragma once

#include <OIS.h>

#include <cstddef>

// The input library's parameters for the render window. In a window the program shares the desktop: no
// exclusive grab of the keyboard or the pointer, and the system's pointer stays visible, so the window
// manager's keys and the user's other windows keep working. In full screen the input library's own
// defaults stay: both grabbed, the pointer hidden.
OIS::ParamList inputParameters(std::size_t windowHandle, bool fullScreen);
