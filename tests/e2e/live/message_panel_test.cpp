// A library of many scripts, some with a deprecated property and some broken, on Tiskavar: standard error
// has every warning once and every problem, and the window's messages stay within its top quarter.
#include "LiveTest.h"

#include "Wait.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
const int SCRIPTS = 300;
// Two pictures of the scene that show the same differ at most by this many pixels by more than this in
// a channel.
const int PANEL_CHANNEL = 16;
const long PANEL_PIXELS = 200;

std::string number(int script)
{
    return std::to_string(script);
}

// A material whose texture unit names its texture by an alias, a property that the engine still takes
// (line 9) but says is deprecated.
std::string aliasScript(int script, bool deprecated)
{
    return "material Library/Alias" + number(script) +
           "\n{\n    technique\n    {\n        pass\n        {\n            texture_unit\n            {\n" +
           (deprecated ? "                texture_alias diffuse\n" : "") +
           "                texture live_colour.png\n            }\n        }\n    }\n}\n";
}

// A material with a property that the engine does not know (line 7) where it is broken.
std::string brokenScript(int script, bool broken)
{
    return "material Library/Broken" + number(script) +
           "\n{\n    technique\n    {\n        pass\n        {\n" +
           (broken ? "            shinyness 1\n" : "            lighting off\n") + "        }\n    }\n}\n";
}

void writeLibrary(const fs::path& media, bool faulty)
{
    for (int script = 0; script < SCRIPTS; ++script)
    {
        writeFile(media / ("Alias" + number(script) + ".material"), aliasScript(script, faulty));
        writeFile(media / ("Broken" + number(script) + ".material"), brokenScript(script, faulty));
    }
}

// The scene's columns of the window from its top quarter down, where no message may reach.
Image belowTheTopQuarter(const DemoRun& run)
{
    const Image window = run.capture();
    const Rect scene = regions::scene(window);
    return window.crop({scene.x, window.height() / 4, scene.width, window.height() - window.height() / 4});
}

class MessagePanelTest : public LiveTest
{
protected:
    MessagePanelTest() : LiveTest("Tiskavar") {}
};

TEST_F(MessagePanelTest, ManyWarningsAndProblemsAreAllReportedOnTheConsoleAndTakeAQuarterOfTheWindow)
{
    useLiveMaterial("Live/Shader");
    writeLibrary(media(), true);
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(GREEN));
    ASSERT_TRUE(noticeShown());
    ASSERT_TRUE(run.waitFrames(2));
    const Image crowded = belowTheTopQuarter(run);

    const std::string err = run.err();
    for (int script = 0; script < SCRIPTS; ++script)
    {
        EXPECT_EQ(occurrences(err, "Alias" + number(script) + ".material: line 9: warning: "), 1u) << script;
        EXPECT_EQ(occurrences(err, "Broken" + number(script) + ".material: line 7: "), 1u) << script;
    }

    writeLibrary(media(), false);
    ASSERT_TRUE(noticeGone()) << "the messages stay once every script is mended";
    ASSERT_TRUE(run.waitFrames(2));
    EXPECT_LE(crowded.countDifferent(belowTheTopQuarter(run), PANEL_CHANNEL), PANEL_PIXELS)
        << "the messages reach below the window's top quarter";
    EXPECT_EQ(occurrences(run.err(), ": warning: "), size_t(SCRIPTS)) << "a warning is said again";
    quit();
}
} // namespace
