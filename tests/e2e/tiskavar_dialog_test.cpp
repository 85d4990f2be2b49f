// Tiskavar's configuration dialog: its choices, its keys.
#include "TiskavarTest.h"

#include <X11/keysym.h>

#include <thread>

using namespace e2e;

namespace
{
// The right arrow of the "Video Mode" row, the eighth: the render system, then its options by name.
const int VIDEO_MODE_NEXT_X = 468;
const int VIDEO_MODE_NEXT_Y = 231;

void press(const DemoRun& run, WindowId dialog, KeySym key)
{
    // Without a window manager the keys go to the window under the pointer.
    const Geometry place = run.x().geometry(dialog);
    run.input().moveTo(place.x + 10, place.y + 10);
    run.input().keyDown(key);
    std::this_thread::sleep_for(milliseconds(50));
    run.input().keyUp(key);
}
} // namespace

// The test's X server offers one mode, the screen's: the shipped 1024 x 768 steps on to it.
TEST_F(TiskavarTest, AChoiceSteppedInTheDialogIsUsedAndSaved)
{
    run.start();
    const auto dialog = run.waitForDialog();
    ASSERT_TRUE(dialog);
    run.click(*dialog, VIDEO_MODE_NEXT_X, VIDEO_MODE_NEXT_Y);
    run.accept();
    run.waitForRenderWindow();

    const Geometry window = run.x().geometry(run.window());
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 1024);
    EXPECT_TRUE(contains(run.folder().read("ogre.cfg"), "\nVideo Mode=1280 x 1024\n"))
        << run.folder().read("ogre.cfg");
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarTest, EscapeCancelsTheDialogAndReturnAcceptsIt)
{
    const std::string settings = run.folder().read("ogre.cfg");
    run.start();
    const auto dialog = run.waitForDialog();
    ASSERT_TRUE(dialog);
    press(run, *dialog, XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), "");
    EXPECT_EQ(run.folder().read("ogre.cfg"), settings);

    DemoRun again(E2E_RUN_DIR "/Tiskavar", "Tiskavar");
    again.start();
    const auto second = again.waitForDialog();
    ASSERT_TRUE(second);
    press(again, *second, XK_Return);
    EXPECT_NO_THROW(again.waitForRenderWindow());
    again.pressKey(XK_Escape);
    EXPECT_TRUE(again.waitForExit().exitedWith(0));
}

// On a desktop the dialog takes the focus that the window manager gives it, and its keys work there.
TEST_F(TiskavarTest, OnADesktopTheDialogTakesTheFocusAndItsKeys)
{
    run.useWindowManager();
    run.start();
    const auto dialog = run.waitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(waitUntil([&] { return run.x().hasFocus(*dialog); }, run.timeouts().window))
        << "the dialog did not take the focus";
    run.input().keyDown(XK_Return);
    std::this_thread::sleep_for(milliseconds(50));
    run.input().keyUp(XK_Return);
    EXPECT_NO_THROW(run.waitForRenderWindow());
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}
