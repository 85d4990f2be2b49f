// What the programs say on the console: nothing on standard error at a normal start.
#include "ProgramTest.h"

#include <X11/keysym.h>

using namespace e2e;

namespace
{
class QuietStartTest : public ProgramTest, public ::testing::WithParamInterface<const char*>
{
protected:
    QuietStartTest() : ProgramTest(GetParam()) {}
};

TEST_P(QuietStartTest, NormalStartSaysNothingOnStandardError)
{
    ASSERT_TRUE(startAccepted());
    EXPECT_TRUE(run.waitFrames(5));
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, QuietStartTest,
                         ::testing::Values("Dunmirel", "Halvexa", "Brelloq", "Tiskavar"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });
} // namespace
