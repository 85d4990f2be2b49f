// Tiskavar's configuration dialog: its choices, its keys.
#include "TiskavarTest.h"

#include <X11/keysym.h>
#include <unistd.h>

#include <thread>

using namespace e2e;

namespace
{
// The right arrow of the "Video Mode" row, the eighth: the render system, then its options by name.
const int VIDEO_MODE_NEXT_X = 468;
const int VIDEO_MODE_NEXT_Y = 231;

// The rows of "VSync" and "Video Mode", the seventh and the eighth, and the parts of a row: the value's box
// with an arrow at each end.
const int VSYNC_TOP = 196;
const int VIDEO_MODE_TOP = 220;
const int ROW_HEIGHT = 22;
const Rect LABEL_GAP{220, 0, 10, ROW_HEIGHT};
const Rect PREVIOUS_ARROW{230, 0, 24, ROW_HEIGHT};
const Rect NEXT_ARROW{456, 0, 24, ROW_HEIGHT};
const Rect RIGHT_MARGIN{480, 0, 20, ROW_HEIGHT};

Rect inRow(Rect part, int top)
{
    part.y = top;
    return part;
}

// What xprop says of `properties` of the window, one line each.
std::string xprop(DemoRun& run, WindowId window, const std::vector<std::string>& properties)
{
    Launch launch;
    launch.executable = "/usr/bin/xprop";
    launch.arguments = {"-id", std::to_string(window)};
    launch.arguments.insert(launch.arguments.end(), properties.begin(), properties.end());
    launch.environment = {{"DISPLAY", run.display()}};
    launch.stdoutPath = run.folder().file("xprop.txt").string();
    Process(launch).wait(run.timeouts().exit);
    return run.folder().read("xprop.txt");
}

std::string hostName()
{
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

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

// Task bars, window rules and tools find the dialog by its program, and a window manager treats it as a
// dialog: what openbox noted when it mapped the window (its _OB_APP_ properties) shows that the names were
// there before.
TEST_F(TiskavarTest, TheDialogNamesItsProgramAndIsADialogBeforeItIsMapped)
{
    run.useWindowManager();
    run.start();
    const auto dialog = run.waitForDialog();
    ASSERT_TRUE(dialog);
    const std::string said = xprop(run, *dialog,
                                   {"WM_CLASS", "_NET_WM_WINDOW_TYPE", "_NET_WM_PID", "WM_CLIENT_MACHINE",
                                    "_OB_APP_CLASS", "_OB_APP_TYPE"});

    EXPECT_TRUE(contains(said, "WM_CLASS(STRING) = \"tiskavar\", \"Tiskavar\"\n")) << said;
    EXPECT_TRUE(contains(said, "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG\n")) << said;
    EXPECT_TRUE(contains(said, "_NET_WM_PID(CARDINAL) = " + std::to_string(run.pid()) + "\n")) << said;
    EXPECT_TRUE(contains(said, "WM_CLIENT_MACHINE(STRING) = \"" + hostName() + "\"\n")) << said;
    EXPECT_TRUE(contains(said, "_OB_APP_CLASS(UTF8_STRING) = \"Tiskavar\"\n")) << said;
    EXPECT_TRUE(contains(said, "_OB_APP_TYPE(UTF8_STRING) = \"dialog\"\n")) << said;
    run.cancel();
    EXPECT_TRUE(exitsWith(0));
}

// A value far too long for its box (written into ogre.cfg by hand) is cut short inside it: its row's
// arrows look as another row's, and nothing is drawn beside the box.
TEST_F(TiskavarTest, ALongValueStaysInsideItsBox)
{
    setOption(run.folder(), "Video Mode", std::string(300, 'W'));
    run.start();
    const auto dialog = run.waitForDialog();
    ASSERT_TRUE(dialog);
    const Image shown = run.x().capture(*dialog);
    const Rgb background = shown.at(shown.width() - 1, 0);

    for (const Rect& arrow : {PREVIOUS_ARROW, NEXT_ARROW})
        EXPECT_EQ(shown.crop(inRow(arrow, VIDEO_MODE_TOP)), shown.crop(inRow(arrow, VSYNC_TOP)))
            << "the value is drawn over its arrow at x " << arrow.x;
    for (const Rect& beside : {LABEL_GAP, RIGHT_MARGIN})
        EXPECT_EQ(shown.crop(inRow(beside, VIDEO_MODE_TOP)).countNear(background), beside.area())
            << "the value is drawn beside its box at x " << beside.x;
    run.cancel();
    EXPECT_TRUE(exitsWith(0));
}
