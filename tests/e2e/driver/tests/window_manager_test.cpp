// The driver under a real window manager, against a window of the test's own: the window is found inside
// the manager's frame at its own place, and the manager's ways of closing it reach it as close requests.
// GoogleTest before Xlib, whose macros (None, Bool) would break GoogleTest's own names.
#include <gtest/gtest.h>

#include "Input.h"
#include "TestWindow.h"
#include "WindowManager.h"
#include "XClient.h"
#include "Xvfb.h"

using namespace e2e;

namespace
{
const char* const TITLE = "Framed Test Window";
// Generous: the manager reacts in its own time on a loaded machine.
const milliseconds WAIT(20000);

class WindowManagerTest : public ::testing::Test
{
protected:
    WindowManagerTest() { window.map(); }

    Xvfb server;
    WindowManager manager{server.display()};
    XClient client{server.display()};
    Input input{client.raw()};
    TestWindow window{server.display(), TITLE, 40, 30, 320, 240};
};
} // namespace

TEST_F(WindowManagerTest, TheWindowIsFoundInsideItsFrameAtItsOwnPlace)
{
    ASSERT_EQ(client.waitForMappedWindow(TITLE, WAIT), window.id());
    const Geometry own = client.geometry(window.id());
    const Geometry frame = manager.frame(window.id());
    EXPECT_EQ(own.width, 320);
    EXPECT_EQ(own.height, 240);
    EXPECT_GT(own.y, frame.y) << "the title bar is above the window";
    EXPECT_GT(frame.width, own.width);

    input.clickAt(own.x + 25, own.y + 35);

    const auto click = window.nextEvent(ButtonPress, WAIT);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->xbutton.x, 25);
    EXPECT_EQ(click->xbutton.y, 35);
}

TEST_F(WindowManagerTest, FocusGoesWhereTheManagerIsAskedToPutIt)
{
    TestWindow other{server.display(), "Other Test Window", 600, 400, 200, 200};
    other.map();
    ASSERT_TRUE(manager.focus(other.id(), WAIT));

    EXPECT_TRUE(manager.focus(window.id(), WAIT));
    EXPECT_FALSE(client.hasFocus(other.id()));
}

TEST_F(WindowManagerTest, AltF4AndTheCloseButtonAskTheWindowToClose)
{
    const std::function<void()> ways[] = {[&] { manager.closeWithAltF4(window.id(), WAIT); },
                                          [&] { manager.clickCloseButton(window.id()); }};
    for (const auto& close : ways)
    {
        close();

        const auto message = window.nextEvent(ClientMessage, WAIT);
        ASSERT_TRUE(message);
        EXPECT_TRUE(window.isDeleteRequest(*message));
    }
}
