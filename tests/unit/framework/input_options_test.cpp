/*
 * Checks the parameter list made from a window handle and the full-screen flag, comparing it
 * whole, so a parameter too many fails a case as well as one missing or wrong.
 */
#include "Desktop/InputOptions.h"

#include <gtest/gtest.h>

namespace
{
struct OptionsCase
{
    const char* what;
    bool fullScreen;
    OIS::ParamList expected;
};

const OptionsCase OPTIONS_CASES[] = {
    {"in a window: no grab, the system's pointer shown",
     false,
     {{"WINDOW", "8388621"},
      {"x11_keyboard_grab", "false"},
      {"x11_mouse_grab", "false"},
      {"x11_mouse_hide", "false"}}},
    {"in full screen: the window alone, the input library's defaults", true, {{"WINDOW", "8388621"}}},
};
} // namespace

TEST(InputOptions, WindowHandleInDecimalAndTheGrabsByScreenMode)
{
    for (const OptionsCase& c : OPTIONS_CASES)
        EXPECT_EQ(inputParameters(8388621, c.fullScreen), c.expected) << c.what;
}
