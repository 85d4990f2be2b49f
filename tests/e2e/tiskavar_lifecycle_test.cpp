// Tiskavar from start to end: the dialog, the window and the scene it shows, and the ways it ends.
#include "TiskavarTest.h"

#include <X11/keysym.h>

#include <cmath>

using namespace e2e;

TEST_F(TiskavarTest, CancelledDialogEndsQuietlyWithoutAWindow)
{
    run.start();
    run.cancel();

    // Watched until the program ends: a render window that appears at any moment is a fault.
    EXPECT_EQ(
        run.x().waitForMappedWindow(demo::WINDOW_TITLE, run.timeouts().exit, [&] { return !run.running(); }),
        std::nullopt);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
    EXPECT_FALSE(contains(run.out(), "El material a usar es: "));
}

// The program takes no options: the companion's are ignored, the dialog comes as ever and nothing is drawn
// into a file.
TEST_F(TiskavarTest, ArgumentsAreIgnored)
{
    run.start({"/bin/sh", "-c", "exec \"$0\" --render ignored.png --help --bogus"});
    run.accept();
    ASSERT_NO_THROW(run.waitForRenderWindow());
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_FALSE(contains(run.out(), "Usage"));
    EXPECT_EQ(run.err(), "");
    EXPECT_FALSE(std::filesystem::exists(run.folder().file("ignored.png")));
}

TEST_F(TiskavarTest, AcceptedDialogShowsTheHeadWithTheSelectedMaterialOnEveryPart)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());

    const Geometry window = run.x().geometry(run.window());
    EXPECT_EQ(run.x().title(run.window()), "TutorialApplication Render Window");
    EXPECT_EQ(window.width, 1024); // ogre.cfg's "Video Mode" as shipped
    EXPECT_EQ(window.height, 768);

    const Image shot = run.capture();
    const Image scene = shot.crop(regions::scene(shot));
    const auto head = scene.boundingBox(BLACK);
    ASSERT_TRUE(head) << "nothing drawn";
    // Any part left with its own material, or shaded, would show another colour than the flat red.
    EXPECT_EQ(scene.count([](Rgb c) { return c != BLACK && c != FLAT_RED; }), 0);
    EXPECT_GT(head->area(), scene.bounds().area() / 10);
    const Rect inWindow{head->x + regions::scene(shot).x, head->y, head->width, head->height};
    EXPECT_NEAR(inWindow.centreX(), shot.width() / 2, shot.width() / 20) << inWindow;
    EXPECT_NEAR(inWindow.centreY(), shot.height() / 2, shot.height() / 20) << inWindow;

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    // Only the program's own lines: no engine log line on the console, no warning about the scene.
    EXPECT_EQ(run.out(), "El material a usar es: E2E/FlatRed\n");
    EXPECT_EQ(run.err(), "");
    EXPECT_TRUE(contains(run.folder().read("Ogre.log"), "*** Initializing OIS ***"));
}

// The engine hears of a new window size only through the window messages that the framework pumps:
// without them it would go on drawing at the old size, off centre in the resized window.
TEST_F(TiskavarTest, ResizedWindowShowsTheSameViewAtItsNewSize)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    const double before = static_cast<double>(run.capture().countNear(FLAT_RED));
    ASSERT_GT(before, 0);

    run.x().resize(run.window(), 512, 384);
    const auto centred = [&]
    {
        const Image shot = run.capture();
        const auto centre = centroid(shot, FLAT_RED);
        return shot.width() == 512 && shot.height() == 384 && centre && std::abs(centre->first - 256) < 16 &&
               std::abs(centre->second - 192) < 16;
    };
    EXPECT_TRUE(waitUntil(centred, run.timeouts().frames))
        << "the head is not in the middle of the resized window";
    // Half the width and height: a quarter of the pixels.
    EXPECT_NEAR(run.capture().countNear(FLAT_RED) / before, 0.25, 0.03);

    // The window has shrunk from under the pointer, and without a window manager the keys go where it is.
    const Geometry resized = run.x().geometry(run.window());
    run.input().moveTo(resized.x + resized.width / 2, resized.y + resized.height / 2);
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarTest, CloseRequestOfTheWindowManagerEndsTheProgram)
{
    // A size of its own in ogre.cfg, which the dialog shows and Accept keeps.
    setOption(run.folder(), "Video Mode", "800 x 600");
    ASSERT_TRUE(startAccepted());
    const Geometry window = run.x().geometry(run.window());
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.height, 600);

    run.requestClose();

    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}
