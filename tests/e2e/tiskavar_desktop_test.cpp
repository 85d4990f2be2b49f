// Tiskavar on a desktop: under a real window manager, which frames, places and focuses its windows.
#include "TiskavarTest.h"

#include <X11/keysym.h>

using namespace e2e;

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
