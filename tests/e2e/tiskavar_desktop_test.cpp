// Tiskavar on a desktop, under a real window manager: in a window it leaves the keyboard and the pointer to
// the user and the manager, follows what the manager does to its window, names itself as desktop programs
// do, and stops flying when the focus goes elsewhere; in full screen it keeps both to itself.
#include "TiskavarTest.h"

#include <X11/keysym.h>

using namespace e2e;

namespace
{
// Where the flat-red head is in the window and how much of it shows.
long headPixels(const DemoRun& run)
{
    return captureScene(run).countNear(FLAT_RED);
}

} // namespace

class TiskavarDesktopTest : public TiskavarTest
{
protected:
    TiskavarDesktopTest() { run.useWindowManager(); }
};

TEST_F(TiskavarDesktopTest, TheFramedDialogAnswersAcceptAndCancel)
{
    ASSERT_TRUE(startAccepted());
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));

    DemoRun again(E2E_RUN_DIR "/Tiskavar", "Tiskavar");
    again.useWindowManager();
    again.start();
    again.cancel();
    EXPECT_TRUE(again.waitForExit().exitedWith(0));
    EXPECT_EQ(again.x().findWindow(demo::WINDOW_TITLE), std::nullopt);
}

TEST_F(TiskavarDesktopTest, InAWindowAnotherProgramCanGrabTheKeyboardAndThePointerAndThePointerShows)
{
    ASSERT_TRUE(startAccepted());
    // Clicks and mouse looks too: what the input library does on them must not take the devices either.
    const Geometry window = run.x().geometry(run.window());
    run.click(run.window(), window.width / 2, window.height / 2);
    run.moveMouse(30, 20);

    EXPECT_TRUE(run.x().canGrabKeyboard());
    EXPECT_TRUE(run.x().canGrabPointer());
    EXPECT_TRUE(run.x().pointerShown()) << "the pointer is hidden over the window";

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarDesktopTest, AltF4OfTheWindowManagerEndsTheProgram)
{
    ASSERT_TRUE(startAccepted());

    run.windowManager().closeWithAltF4(run.window(), run.timeouts().window);

    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}

TEST_F(TiskavarDesktopTest, AResizeThroughTheWindowManagerIsFollowed)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    const auto before = run.capture().extentOf(FLAT_RED);
    ASSERT_TRUE(before);

    // Wider for its height than before: a picture that kept the old proportions would show it.
    run.x().resize(run.window(), 800, 400);

    ASSERT_TRUE(waitUntil(
        [&]
        {
            const Geometry g = run.x().geometry(run.window());
            return g.width == 800 && g.height == 400;
        },
        run.timeouts().window));
    ASSERT_TRUE(run.waitFrames(3));
    // Drawn to the new size: the head in the middle of the window, neither where the old size had it nor
    // stretched to the window's new shape.
    const auto after = run.capture().extentOf(FLAT_RED);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->centreX(), 400, 40) << *after;
    EXPECT_NEAR(after->centreY(), 200, 20) << *after;
    const double shapeBefore = double(before->width) / before->height;
    EXPECT_NEAR(double(after->width) / after->height, shapeBefore, shapeBefore * 0.1)
        << *before << " " << *after;
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarDesktopTest, AHeldKeyStopsWhenTheFocusGoesAndKeysWorkWhenItComesBack)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    // Another program's window beside it, which the manager focuses as it appears; the user comes back.
    const WindowId editor = run.x().openWindow("Editor", {700, 500, 300, 200});
    ASSERT_TRUE(run.x().waitForMappedWindow("Editor", run.timeouts().window));
    ASSERT_TRUE(run.windowManager().focus(run.window(), run.timeouts().window));
    const long atStart = headPixels(run);
    ASSERT_GT(atStart, 0);

    // S flies back, away from the head: were it not stopped, the head would shrink until the end of time.
    run.input().keyDown(XK_s);
    ASSERT_TRUE(waitUntil([&] { return headPixels(run) < atStart * 0.95; }, run.timeouts().frames));
    ASSERT_TRUE(run.windowManager().focus(editor, run.timeouts().window));
    const Image stopped = run.settled(regions::scene(run.capture()));
    ASSERT_TRUE(run.waitFrames(10));
    EXPECT_TRUE(captureScene(run) == stopped) << "the camera moves on with S still held in another window";
    run.input().keyUp(XK_s);

    ASSERT_TRUE(run.windowManager().focus(run.window(), run.timeouts().window));
    const long before = headPixels(run);
    EXPECT_TRUE(run.holdKeyUntil(XK_w, [&] { return headPixels(run) > before * 1.05; }))
        << "W does not fly once the focus is back";
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarDesktopTest, TheWindowNamesItsProgramAndItsProcess)
{
    ASSERT_TRUE(startAccepted());

    EXPECT_EQ(run.x().windowClass(run.window()),
              std::make_pair(std::string("tiskavar"), std::string("Tiskavar")));
    EXPECT_EQ(run.x().cardinals(run.window(), "_NET_WM_PID"), std::vector<long>{run.pid()});
    // The class that the window manager read when it mapped the window: it was there before.
    EXPECT_EQ(run.x().utf8(run.window(), "_OB_APP_CLASS"), "Tiskavar");
    EXPECT_EQ(run.x().utf8(run.window(), "_NET_WM_NAME"), demo::WINDOW_TITLE);
    EXPECT_EQ(run.x().title(run.window()), demo::WINDOW_TITLE);
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarDesktopTest, InFullScreenTheProgramKeepsTheKeyboardAndThePointerAndHidesIt)
{
    setOption(run.folder(), "Full Screen", "Yes");
    setOption(run.folder(), "Video Mode", "1280 x 1024"); // the screen's own size
    ASSERT_TRUE(startAccepted());

    EXPECT_FALSE(run.x().canGrabKeyboard());
    EXPECT_FALSE(run.x().canGrabPointer());
    EXPECT_FALSE(run.x().pointerShown());

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}
