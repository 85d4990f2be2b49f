// Editing live: what is saved while Tiskavar runs shows in its window without a restart, and what is
// broken is said on standard error and in the window until it is mended.
#include "DemoPrograms.h"
#include "LiveTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <X11/keysym.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
class LiveEditingTest : public LiveTest
{
protected:
    LiveEditingTest() : LiveTest("Tiskavar") {}
};

TEST_F(LiveEditingTest, EverySaveStyleOfAnIncludedShaderFileShowsAtOnce)
{
    useLiveMaterial("Live/Shader");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(GREEN)) << "the shader's first colour does not show";

    const struct
    {
        const char* rgb;
        Rgb colour;
    } colours[] = {{"1.0, 1.0, 0.0", YELLOW},
                   {"1.0, 0.0, 1.0", MAGENTA},
                   {"0.0, 1.0, 1.0", CYAN},
                   {"1.0, 0.0, 0.0", RED}};
    size_t row = 0;
    for (const SaveStyle& style : SAVE_STYLES)
    {
        style.save(media() / "LiveColour.glsl", colourFunction(colours[row].rgb));
        EXPECT_TRUE(shows(colours[row].colour)) << style.name;
        ++row;
    }
    EXPECT_EQ(noticePixels(run), 0) << "a save that works says something in the window";
    EXPECT_EQ(run.err(), "");
    EXPECT_TRUE(contains(run.folder().read("Ogre.log"), "Reloaded Live.frag")) << "reloads are not logged";
    quit();
}

TEST_F(LiveEditingTest, ABrokenShaderIsReportedWhereItFailsUntilItIsFixed)
{
    useLiveMaterial("Live/Shader");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(GREEN));
    ASSERT_EQ(noticePixels(run), 0);

    const std::string good = readFile(media() / "Live.frag");
    writeFile(media() / "Live.frag", replaced(good, "liveColour();", "liveColour() + ;"));
    EXPECT_TRUE(saysOnError("Live.frag: line 6: syntax error"));
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(run.waitFrames(5)) << "a broken shader ends the program";
    EXPECT_TRUE(shows(GREEN)) << "the last picture that worked does not stay";
    EXPECT_EQ(captureScene(run).countNear(BLUE, TOLERANCE), 0) << "the material falls back";

    const size_t reported = run.err().size();
    writeFile(media() / "Live.frag", good);
    EXPECT_TRUE(shows(GREEN));
    EXPECT_TRUE(noticeGone());
    EXPECT_EQ(run.err().substr(reported), "") << "a shader that compiles is reported";
    quit();
}

TEST_F(LiveEditingTest, ASavedScriptDefinesItsMaterialsAgainAndSaysWhereItIsWrong)
{
    useLiveMaterial("Live/Plain");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(RED));

    const std::string script = readFile(media() / "Live.material");
    const std::string green = replaced(script, "src_current 1 0 0", "src_current 0 1 0");
    writeFile(media() / "Live.material", green);
    EXPECT_TRUE(shows(GREEN)) << "the script's new colour does not show";

    writeFile(media() / "Live.material",
              replaced(green, "lighting off", "lighting off\n            no_such_thing 1"));
    EXPECT_TRUE(saysOnError("Live.material: line "));
    EXPECT_TRUE(noticeShown());

    writeFile(media() / "Live.material", script);
    EXPECT_TRUE(shows(RED));
    EXPECT_TRUE(noticeGone());

    // A script that the folder did not hold at start: first one that defines the names of another again.
    writeFile(media() / "New.material", script);
    EXPECT_TRUE(saysOnError("New.material: "));
    EXPECT_TRUE(run.waitFrames(5)) << "a script defining names that exist ends the program";
    writeFile(media() / "New.material",
              "material Live/New\n{\n    technique\n    {\n        pass\n        {\n"
              "            lighting off\n            texture_unit\n            {\n"
              "                colour_op_ex source1 src_manual src_current 1 0 1\n            }\n"
              "        }\n    }\n}\n");
    run.folder().write("material.txt", "Live/New");
    EXPECT_TRUE(shows(MAGENTA)) << "a new script's material does not show";
    EXPECT_TRUE(noticeGone());
    quit();
}

TEST_F(LiveEditingTest, ASavedProgramScriptReachesTheMaterialsOfOtherScripts)
{
    useLiveMaterial("Live/Param");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(RED));

    const std::string script = readFile(media() / "Live.program");
    writeFile(media() / "Live.program", replaced(script, "colour float4 1 0 0 1", "colour float4 0 1 1 1"));
    EXPECT_TRUE(shows(CYAN)) << "the program's new default colour does not reach the material";
    EXPECT_EQ(run.err(), "");
    quit();
}

TEST_F(LiveEditingTest, TheSelectionFileSwitchesTheMaterialAndNamesOneThatIsMissing)
{
    useLiveMaterial("Live/Plain");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(RED));

    SAVE_STYLES[2].save(run.folder().file("material.txt"), "Live/Shader");
    EXPECT_TRUE(shows(GREEN));
    EXPECT_TRUE(waitUntil([&] { return contains(run.out(), "El material a usar es: Live/Shader\n"); },
                          run.timeouts().frames));

    run.folder().write("material.txt", "Live/Nope");
    EXPECT_TRUE(saysOnError("material.txt: no material named \"Live/Nope\"\n"));
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(
        waitUntil([&] { return captureScene(run).countNear(GREEN, TOLERANCE) == 0; }, run.timeouts().frames));

    // A name with a terminal's control bytes in it reaches the console escaped.
    run.folder().write("material.txt", "Live/\x1b[2JNope");
    EXPECT_TRUE(saysOnError("material.txt: no material named \"Live/\\x1b[2JNope\"\n"));

    run.folder().write("material.txt", "Live/Plain");
    EXPECT_TRUE(shows(RED));
    EXPECT_TRUE(noticeGone());
    quit();
}

TEST_F(LiveEditingTest, ASavedTextureShowsWithoutF5AndOneBrokenOrDeletedWhileShownEndsNothing)
{
    useLiveMaterial("Live/Textured");
    const std::string texture = (media() / "live_colour.png").string();
    savePng(Image(16, 16, YELLOW), texture);
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(YELLOW));

    savePng(Image(16, 16, MAGENTA), texture);
    EXPECT_TRUE(shows(MAGENTA));

    writeFile(texture, "half a picture");
    EXPECT_TRUE(saysOnError("live_colour.png: "));
    EXPECT_TRUE(noticeShown());
    savePng(Image(16, 16, GREEN), texture);
    EXPECT_TRUE(shows(GREEN)) << "a texture that failed once is not tried again";
    EXPECT_TRUE(noticeGone());

    fs::remove(texture);
    EXPECT_TRUE(run.waitFrames(10)) << "a texture deleted while shown ends the program";
    savePng(Image(16, 16, CYAN), texture);
    EXPECT_TRUE(shows(CYAN));
    quit();
}

// Where one message is drawn, found in the window's top rows across its whole width: as many as a message
// of three lines takes, and fewer than reach the frame statistics in a window 300 pixels high.
std::optional<Rect> noticeBox(const Image& window)
{
    return window.crop({0, 0, window.width(), 120}).boundingBox(BLACK, 16);
}

// The lines of a message drawn in `box`: a label of one line is 48 pixels high with its glow, and each
// further line adds 18.
int linesIn(const Rect& box)
{
    return (box.height - 48 + 9) / 18 + 1;
}

// A message wider than the window, a name too long for one line and the "did you mean" after it, is
// wrapped within the window, and laid out again when the window takes another width.
TEST_F(LiveEditingTest, AMessageWiderThanTheWindowWrapsWithinItAndFollowsItsWidth)
{
    useLiveMaterial("Live/Plain");
    const std::string name = "Live/ANameTooLongForOneLineOfTheWindow";
    writeFile(media() / "Long.material", "material " + name +
                                             "\n{\n    technique\n    {\n        pass\n        {\n"
                                             "            lighting off\n        }\n    }\n}\n");
    run.folder().write("material.txt", name + "s");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(saysOnError("; did you mean \"" + name + "\"?"));

    // Until the frames of the new size come, the screen may show an old one stretched to it.
    const auto laidOut = [&](int width, int height, int lines) -> ::testing::AssertionResult
    {
        run.x().resize(run.window(), width, height);
        std::optional<Rect> box;
        const bool within = waitUntil(
            [&]
            {
                const Image window = run.capture();
                box = noticeBox(window);
                return window.width() == width && box && box->x > 0 && box->right() < width &&
                       linesIn(*box) == lines;
            },
            run.timeouts().frames);
        if (within)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "in the window " << width << " wide, not " << lines
                                             << " lines within it but " << box.value_or(Rect{});
    };
    EXPECT_TRUE(laidOut(1024, 768, 2)) << "the message does not wrap within the window";
    EXPECT_TRUE(laidOut(400, 300, 3)) << "the message is not laid out again for a narrower window";
    EXPECT_TRUE(laidOut(1024, 768, 2)) << "the message is not laid out again for a wider window";
    quit();
}

// Every program shows the newly selected material where it showed the one it started with.
class EveryProgram : public LiveTest, public ::testing::WithParamInterface<std::string>
{
protected:
    EveryProgram() : LiveTest(GetParam()) {}
};

TEST_P(EveryProgram, ShowsTheMaterialThatTheSelectionFileNamesOnceSaved)
{
    const std::string startedWith = run.folder().read("material.txt");
    useLiveMaterial(startedWith);
    ASSERT_TRUE(startAccepted());
    ASSERT_EQ(captureScene(run).countNear(RED, TOLERANCE), 0);

    run.folder().write("material.txt", "Live/Plain");
    EXPECT_TRUE(shows(RED));
    EXPECT_TRUE(contains(run.out(), "El material a usar es: Live/Plain\n"));
    quit();
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram,
                         ::testing::ValuesIn(std::vector<std::string>(std::begin(DEMO_PROGRAMS),
                                                                      std::end(DEMO_PROGRAMS))),
                         [](const auto& info) { return info.param; });

// A scene class that overrides every step that a scene class may override keeps what the framework does
// around them: the overlay, the keys, the camera's flight and editing live.
class StepsOverriddenTest : public LiveTest
{
protected:
    StepsOverriddenTest() : LiveTest(STEPS_RUN_DIR, "StepsOverridden") {}

    // Whether anything is drawn in a region of the window.
    bool drawnIn(Rect (*region)(const Image&))
    {
        const Image shot = run.capture();
        return shot.crop(region(shot)).boundingBox(BLACK).has_value();
    }
};

TEST_F(StepsOverriddenTest, KeepsTheOverlayTheKeysTheCameraAndEditingLive)
{
    useLiveMaterial("Live/Shader");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(GREEN));
    EXPECT_TRUE(drawnIn(regions::bottomLeft)) << "no frame statistics";
    EXPECT_FALSE(drawnIn(regions::topRight));
    run.pressKey(XK_g);
    EXPECT_TRUE(drawnIn(regions::topRight)) << "G shows no panel";

    // Away from the head, which then shrinks however long a frame takes.
    const long near = captureScene(run).countNear(GREEN, TOLERANCE);
    EXPECT_TRUE(
        run.holdKeyUntil(XK_s, [&] { return captureScene(run).countNear(GREEN, TOLERANCE) < near / 2; }))
        << "S does not fly the camera back";

    writeFile(media() / "LiveColour.glsl", colourFunction("1.0, 0.0, 0.0"));
    EXPECT_TRUE(shows(RED)) << "a saved shader does not show";
    quit();
}
} // namespace
