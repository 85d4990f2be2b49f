// X servers of their own, and the driver against a window of the test's own: finding, looking at and closing
// windows, and input that arrives as a real device's would. GoogleTest before Xlib, whose macros (None, Bool)
// would break GoogleTest's own names.
#include <gtest/gtest.h>

#include "FrameCounter.h"
#include "Input.h"
#include "TestWindow.h"
#include "XClient.h"
#include "Xvfb.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <thread>

using namespace e2e;

namespace
{
const char* const TITLE = "Driver Test Window";
const Rgb BLACK{0, 0, 0};
const Rgb RED{255, 0, 0};

// Member order matters: the server must be up before anything connects to its display, and input
// borrows the client's connection. Destruction runs in reverse, so the connections close before
// the server is stopped.
class XClientTest : public ::testing::Test
{
protected:
    Xvfb server;
    XClient client{server.display()};
    Input input{client.raw()};
    TestWindow window{server.display(), TITLE, 40, 30, 320, 240};
};
} // namespace

TEST(XvfbTest, ServersStartedTogetherGetDisplaysOfTheirOwn)
{
    // Both servers are alive at the same time, so the second cannot simply reuse the first one's
    // number.
    Xvfb first;
    Xvfb second;

    EXPECT_NE(first.display(), second.display());
    XClient a(first.display());
    XClient b(second.display());
    EXPECT_EQ(DisplayWidth(a.raw(), DefaultScreen(a.raw())), 1280);
    EXPECT_EQ(DisplayHeight(b.raw(), DefaultScreen(b.raw())), 1024);
}

TEST_F(XClientTest, FindsAWindowByTitleAndWaitsForItToBeMapped)
{
    EXPECT_EQ(client.findWindow(TITLE), window.id());
    EXPECT_EQ(client.findWindow("Another Title"), std::nullopt);
    // The title already matches here, but the window is not mapped yet, so the wait runs out.
    EXPECT_EQ(client.waitForMappedWindow(TITLE, milliseconds(100)), std::nullopt);

    window.map();

    EXPECT_EQ(client.waitForMappedWindow(TITLE, milliseconds(1000)), window.id());
    const Geometry g = client.geometry(window.id());
    // No window manager runs on this server, so the window stays exactly where it was created.
    EXPECT_EQ(g.x, 40);
    EXPECT_EQ(g.y, 30);
    EXPECT_EQ(g.width, 320);
    EXPECT_EQ(g.height, 240);
}

TEST_F(XClientTest, CaptureShowsWhatTheWindowDrew)
{
    window.map();
    window.fill(BLACK);
    window.fillRect(RED, 100, 50, 20, 10);

    const Image shot = client.capture(window.id());

    EXPECT_EQ(shot.width(), 320);
    EXPECT_EQ(shot.height(), 240);
    EXPECT_EQ(shot.at(105, 55), RED);
    EXPECT_EQ(shot.at(99, 55), BLACK);
    EXPECT_EQ(shot.countNear(RED), 200);
    // The box encloses what differs from the given background. The red block of 20 x 10 at (100,
    // 50) is the only such part, which also gives the 200 pixels above; x = 99 lies just left of
    // it.
    EXPECT_EQ(shot.boundingBox(BLACK), (Rect{100, 50, 20, 10}));
}

TEST_F(XClientTest, CaptureOfAWindowThatIsGoneThrows)
{
    // An id that the window's connection has never used, so it stands for no window.
    EXPECT_THROW(client.capture(window.id() + 1000), std::runtime_error);
}

TEST_F(XClientTest, CloseRequestUsesTheWindowManagerProtocol)
{
    window.map();

    client.requestClose(window.id());

    const auto message = window.nextEvent(ClientMessage);
    ASSERT_TRUE(message);
    EXPECT_TRUE(window.isDeleteRequest(*message));
}

TEST_F(XClientTest, KeysArriveAsKeyEventsOfTheirKeysym)
{
    // The keysym sent, and the one that the key's first level gives back (letters come back in lower case).
    const std::pair<KeySym, KeySym> cases[] = {{XK_F, XK_f},         {XK_g, XK_g},           {XK_F5, XK_F5},
                                               {XK_Print, XK_Print}, {XK_Escape, XK_Escape}, {XK_w, XK_w}};
    window.map();
    for (const auto& [sent, received] : cases)
    {
        input.keyDown(sent);
        input.keyUp(sent);
        // The press must be fetched before the release: nextEvent drops events of other types, so
        // asking for KeyRelease first would throw the press away.
        auto pressed = window.nextEvent(KeyPress);
        ASSERT_TRUE(pressed) << XKeysymToString(sent);
        EXPECT_EQ(XLookupKeysym(&pressed->xkey, 0), received) << XKeysymToString(sent);
        EXPECT_TRUE(window.nextEvent(KeyRelease)) << XKeysymToString(sent);
    }
}

TEST_F(XClientTest, PointerMovesAndClicksAtScreenPoints)
{
    window.map();

    // Root coordinates: with the window at (40, 30) this is (25, 35) inside it, and the relative
    // move by (7, -3) leads to (32, 32), where the click is expected.
    input.moveTo(40 + 25, 30 + 35);
    input.moveBy(7, -3);
    input.buttonDown(Button1);
    input.buttonUp(Button1);

    const auto click = window.nextEvent(ButtonPress);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->xbutton.x, 32);
    EXPECT_EQ(click->xbutton.y, 32);
    EXPECT_EQ(click->xbutton.button, unsigned(Button1));
}

TEST_F(XClientTest, FrameCounterCountsWhatIsPutIntoTheWindow)
{
    window.map();
    FrameCounter frames(client.raw(), window.id());
    // Nothing has been drawn since the counter was made, so mapping alone must not count as a
    // frame.
    EXPECT_FALSE(frames.waitFrames(1, milliseconds(200)));

    // The thread paints through the window's own connection while this one waits on the client's,
    // so neither connection is used by two threads at once. The pauses keep the three fills apart,
    // so that they can be counted as separate frames.
    std::thread painter(
        [&]
        {
            for (Rgb colour : {RED, BLACK, RED})
            {
                std::this_thread::sleep_for(milliseconds(100));
                window.fill(colour);
            }
        });
    const bool counted = frames.waitFrames(3, milliseconds(5000));
    // Joined before the result is checked, since the thread uses the window and a std::thread
    // destroyed while joinable ends the process.
    painter.join();

    EXPECT_TRUE(counted);
}
