/*
 * Builds the input library's settings as pairs of strings, the window handle in decimal, with
 * three overrides added only outside full screen.
 */
#include "Desktop/InputOptions.h"

#include <string>

OIS::ParamList inputParameters(std::size_t windowHandle, bool fullScreen)
{
    OIS::ParamList parameters;
    parameters.insert({"WINDOW", std::to_string(windowHandle)});
    if (!fullScreen)
    {
        parameters.insert({"x11_keyboard_grab", "false"});
        parameters.insert({"x11_mouse_grab", "false"});
        parameters.insert({"x11_mouse_hide", "false"});
    }
    return parameters;
}
