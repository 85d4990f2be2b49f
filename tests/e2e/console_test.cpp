// What the programs say on the console and in the window: nothing at a normal start, a hint where a material
// cannot show.
#include "DemoPrograms.h"
#include "ProgramTest.h"

#include "Wait.h"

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
    EXPECT_EQ(noticePixels(run), 0);
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, QuietStartTest, ::testing::ValuesIn(DEMO_PROGRAMS),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

// Where a material cannot show, the hint on standard error is in the window too.
struct Hint
{
    const char* name;
    const char* material;
    const char* line;
};

void PrintTo(const Hint& hint, std::ostream* os)
{
    *os << hint.name;
}

class HintTest : public ProgramTest, public ::testing::WithParamInterface<Hint>
{
protected:
    HintTest() : ProgramTest("Tiskavar") {}
};

TEST_P(HintTest, IsReportedOnStandardErrorAndInTheWindow)
{
    run.folder().write("material.txt", GetParam().material);
    ASSERT_TRUE(startAccepted());
    EXPECT_GT(noticePixels(run), 100) << "no message in the window";
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_TRUE(contains(run.err(), GetParam().line)) << run.err();
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintTest,
    ::testing::Values(
        Hint{"Typo", "Demo/ToonRimm",
             "material.txt: no material named \"Demo/ToonRimm\"; did you mean \"Demo/ToonRim\"?\n"},
        Hint{"NeedsLight", "Demo/LitTiles",
             "Material \"Demo/LitTiles\" needs light, but this scene has no light and black ambient "
             "light: it shows black\n"}),
    [](const ::testing::TestParamInfo<Hint>& info) { return std::string(info.param.name); });

// A hint from the start goes once another material is saved into material.txt, and a material saved there
// that needs light gets the same hint.
TEST_F(HintTest, FollowsTheMaterialSavedWhileTheProgramRuns)
{
    const std::string needsLight = "Material \"Demo/LitTiles\" needs light";
    run.folder().write("material.txt", "Demo/LitTiles");
    ASSERT_TRUE(startAccepted());
    ASSERT_GT(noticePixels(run), 100) << "no message in the window";

    run.folder().write("material.txt", "Demo/ToonRim");
    EXPECT_TRUE(waitUntil([&] { return noticePixels(run) == 0; }, run.timeouts().frames)) << "the hint stays";

    const size_t before = run.err().size();
    run.folder().write("material.txt", "Demo/SunlitWater");
    EXPECT_TRUE(waitUntil([&] { return noticePixels(run) > 100; }, run.timeouts().frames)) << "no hint";
    EXPECT_TRUE(contains(run.err().substr(before), "material.txt: Material \"Demo/SunlitWater\" needs light"))
        << run.err();
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_TRUE(contains(run.err(), needsLight)) << run.err();
}
} // namespace
