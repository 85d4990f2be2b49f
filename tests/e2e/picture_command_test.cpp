// Each program's companion, <Program>-render: the scene drawn into a picture from the command line, with
// no window on the screen; its answers to bad options, materials and files; the comparison with a
// reference; and a screenshot's sidecar drawn again.
#include "ProgramTest.h"
#include "ReferencePicture.h"

#include "ImageFiles.h"
#include "MapWatch.h"
#include "MaterialLibrary.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
std::string lastLine(const std::string& text)
{
    const std::size_t end = text.find_last_not_of('\n');
    return end == std::string::npos ? ""
                                    : text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

::testing::AssertionResult absent(const fs::path& file)
{
    if (!fs::exists(file))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << file << " was written";
}

class CompanionTest : public ProgramTest, public ::testing::WithParamInterface<const char*>
{
protected:
    CompanionTest() : ProgramTest(GetParam()) {}
};

// Each program's default at the shipped size, as its reference has it, and nothing on the screen meanwhile:
// no dialog, no window, not for a moment.
TEST_P(CompanionTest, DrawsItsDefaultAsTheReferenceShowsItWithNoWindowOnTheScreen)
{
    MapWatch watch(run.display());
    const std::string material = materials::defaultOf(GetParam());
    ASSERT_TRUE(run.runCompanion({"--render", "shot.png"}).exitedWith(0)) << run.companionErr();
    EXPECT_EQ(watch.mapped(), 0) << "a window showed on the screen";
    EXPECT_EQ(run.companionOut(),
              "El material a usar es: " + material + "\n" + run.folder().file("shot.png").string() + "\n");
    const std::optional<Image> picture = loadPng(run.folder().file("shot.png").string());
    ASSERT_TRUE(picture);
    ASSERT_EQ(std::make_pair(picture->width(), picture->height()), std::make_pair(1024, 768));
    const bool moving = materials::movesWithTime(material);
    EXPECT_TRUE(matchesReference(keptScene(*picture, moving),
                                 std::string(GetParam()) + "-" + material.substr(5),
                                 moving ? MOVING_TOLERANCE : SCENE_TOLERANCE));
    const std::string sidecar = run.folder().read("shot.png.json");
    for (const std::string& member :
         {"\"program\": \"" + std::string(GetParam()) + "\"", "\"material\": \"" + material + "\"",
          std::string("\"size\": {\"width\": 1024, \"height\": 768}")})
        EXPECT_TRUE(contains(sidecar, member)) << member << " is not in the sidecar:\n" << sidecar;
}

INSTANTIATE_TEST_SUITE_P(Programs, CompanionTest, ::testing::ValuesIn(DEMO_PROGRAMS));

// A script of the test's own with a shader that does not compile: run alone, and before a fallback
// technique, which the window would show in its place.
const char* const BROKEN_SCRIPT = R"(fragment_program Picture/BrokenFragment glsl
{
    source Broken.frag
}

material Picture/BrokenShader
{
    technique
    {
        pass
        {
            fragment_program_ref Picture/BrokenFragment
            {
            }
        }
    }
}

material Picture/BrokenBeforeAFallback
{
    technique
    {
        pass
        {
            fragment_program_ref Picture/BrokenFragment
            {
            }
        }
    }
    technique
    {
        pass
        {
            lighting off
            emissive 0 1 0
        }
    }
}
)";

void addBrokenScript(RunFolder& folder)
{
    const fs::path media = folder.file("broken-media");
    fs::create_directories(media);
    folder.write("broken-media/Broken.material", BROKEN_SCRIPT);
    fs::copy_file(fs::path(E2E_ROBUST_MEDIA_DIR) / "Broken.frag", media / "Broken.frag");
    folder.addResourceLocation(media);
}

// What a run of Tiskavar's companion is given, and what it must answer.
struct Answer
{
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string out; // a part of standard output
    std::string err; // a part of standard error
    std::vector<std::string> wrapper = {};
    void (*edit)(RunFolder&) = nullptr;
};

void PrintTo(const Answer& answer, std::ostream* os)
{
    *os << answer.name;
}

const Answer ANSWERS[] = {
    {"NoOptions", {}, 2, "", "Usage: Tiskavar-render --render FILE [OPTION]...\n"},
    {"Help", {"--help"}, 0, "Usage: Tiskavar-render --render FILE [OPTION]...\n", ""},
    {"Version", {"--version"}, 0, "Tiskavar-render 1.0.0\nOGRE 1.12.10 (Rhagorthua)\n", ""},
    {"UnknownOption",
     {"--render", "out.png", "--sizes", "10x10"},
     2,
     "",
     "Tiskavar-render: --sizes: no such option\nUsage: Tiskavar-render --render FILE"},
    {"BadValue",
     {"--render", "out.gif"},
     2,
     "",
     "Tiskavar-render: --render: \"out.gif\" ends neither in .png"},
    {"UnknownMaterial",
     {"--render", "out.png", "--material", "Demo/ToonRimm"},
     1,
     "El material a usar es: Demo/ToonRimm\n",
     "--material: no material named \"Demo/ToonRimm\"; did you mean \"Demo/ToonRim\"?\n"},
    {"ShaderThatDoesNotCompile",
     {"--render", "out.png", "--material", "Picture/BrokenShader"},
     1,
     "El material a usar es: Picture/BrokenShader\n",
     "Broken.frag: line 4: syntax error, unexpected ';'\n",
     {},
     addBrokenScript},
    {"ShaderThatDoesNotCompileBeforeAFallback",
     {"--render", "out.png", "--material", "Picture/BrokenBeforeAFallback"},
     1,
     "",
     "Tiskavar-render: no picture written: the material \"Picture/BrokenBeforeAFallback\" does not compile\n",
     {},
     addBrokenScript},
    {"FileInNoFolder",
     {"--render", "no-folder/out.png"},
     1,
     "",
     "Tiskavar-render: cannot create a new file beside %F/no-folder/out.png: No such file or directory\n"},
    {"NoDisplay",
     {"--render", "out.png"},
     1,
     "",
     "Tiskavar-render: no X display: DISPLAY is not set; it draws through an X server even with no window "
     "on the screen: without one, run it under a virtual X server, as xvfb-run -a %F/Tiskavar-render "
     "--render "
     "FILE\n",
     {"/usr/bin/env", "-u", "DISPLAY"}},
    {"SidecarThatIsNone",
     {"--render", "out.png", "--from-sidecar", "material.txt"},
     1,
     "",
     "Tiskavar-render: %F/material.txt: line 1, column 1:"},
};

class CompanionAnswerTest : public ProgramTest, public ::testing::WithParamInterface<Answer>
{
protected:
    CompanionAnswerTest() : ProgramTest("Tiskavar") {}
};

// The status, the words, and no picture where none is drawn.
TEST_P(CompanionAnswerTest, AnswersWithItsStatusAndWords)
{
    const Answer& answer = GetParam();
    if (answer.edit)
        answer.edit(run.folder());
    const ExitStatus status = run.runCompanion(answer.arguments, "", answer.wrapper);
    EXPECT_TRUE(status.exitedWith(answer.status)) << status << "\n" << run.companionErr();
    EXPECT_TRUE(contains(run.companionOut(), inFolder(answer.out, run.folder()))) << run.companionOut();
    EXPECT_TRUE(contains(run.companionErr(), inFolder(answer.err, run.folder()))) << run.companionErr();
    if (answer.status != 0)
    {
        EXPECT_TRUE(absent(run.folder().file("out.png")));
        EXPECT_TRUE(absent(run.folder().file("out.png.json")));
    }
}

INSTANTIATE_TEST_SUITE_P(Tiskavar, CompanionAnswerTest, ::testing::ValuesIn(ANSWERS),
                         [](const ::testing::TestParamInfo<Answer>& info)
                         { return std::string(info.param.name); });

class WaterCompanionTest : public ProgramTest
{
protected:
    WaterCompanionTest() : ProgramTest("Brelloq") {}
};

// The water moves with the engine's clock, which a picture fixes: two runs draw it alike to the bit. Another
// material does not match, and the difference goes beside the picture; the paths of the command line are
// those of the folder where it is typed, wherever the run folder is.
TEST_F(WaterCompanionTest, MatchesItselfToTheBitAndNotAnotherMaterialWithTheDifferenceBesideIt)
{
    const fs::path typedIn = run.folder().file("typed-in");
    fs::create_directories(typedIn);
    ASSERT_TRUE(run.runCompanion({"--render", "first.png", "--size", "320x240"}, typedIn).exitedWith(0))
        << run.companionErr();
    EXPECT_EQ(lastLine(run.companionOut()), (typedIn / "first.png").string());
    const std::optional<Image> first = loadPng((typedIn / "first.png").string());
    ASSERT_TRUE(first);
    EXPECT_EQ(std::make_pair(first->width(), first->height()), std::make_pair(320, 240));

    EXPECT_TRUE(run.runCompanion({"--render", "again.jpg", "--size", "320x240", "--compare", "first.png",
                                  "--tolerance", "0"},
                                 typedIn)
                    .exitedWith(0))
        << run.companionErr();
    EXPECT_TRUE(absent(typedIn / "again-difference.png"));

    EXPECT_TRUE(run.runCompanion({"--render", "other.png", "--size", "320x240", "--material",
                                  "Demo/NormalColours", "--compare", "first.png"},
                                 typedIn)
                    .exitedWith(1));
    EXPECT_TRUE(contains(run.companionErr(), (typedIn / "other.png").string() + " does not match " +
                                                 (typedIn / "first.png").string() + ": "))
        << run.companionErr();
    const std::optional<Image> difference = loadPng((typedIn / "other-difference.png").string());
    ASSERT_TRUE(difference) << "no difference picture";
    EXPECT_GT(difference->countNear({255, 0, 0}, 0), 1000);
    EXPECT_TRUE(fs::exists(typedIn / "other.png")) << "the picture compared is kept";
}

class QuadCompanionTest : public ProgramTest
{
protected:
    QuadCompanionTest() : ProgramTest("Halvexa") {}
};

// Halvexa's corners are black: the trays show over nothing there, only with --overlay, as in the window.
TEST_F(QuadCompanionTest, DrawsTheOverlayOnlyWhereAskedAsTheWindowShowsIt)
{
    ASSERT_TRUE(run.runCompanion({"--render", "plain.png"}).exitedWith(0)) << run.companionErr();
    ASSERT_TRUE(run.runCompanion({"--render", "overlay.png", "--overlay"}).exitedWith(0))
        << run.companionErr();
    const std::optional<Image> plain = loadPng(run.folder().file("plain.png").string());
    const std::optional<Image> overlay = loadPng(run.folder().file("overlay.png").string());
    ASSERT_TRUE(plain && overlay);
    const Rect logo{1024 - 144, 768 - 69, 144, 69};
    EXPECT_EQ(plain->crop(logo).count([](Rgb c) { return c != BLACK; }), 0)
        << "the logo shows without --overlay";
    EXPECT_TRUE(matchesReference(overlay->crop(logo), "Overlay-Logo", {16, 8}));
}

// The JPEG's pixels, through ImageMagick: the driver reads PNG only.
std::optional<Image> jpegPixels(const fs::path& jpeg)
{
    const fs::path png = fs::path(jpeg).replace_extension(".png");
    Launch launch;
    launch.executable = "/usr/bin/convert";
    launch.arguments = {jpeg.string(), png.string()};
    Process convert(launch);
    if (!convert.wait(milliseconds(30000)).exitedWith(0))
        return std::nullopt;
    return loadPng(png.string());
}

// The screenshot is a JPEG, which blurs edges and blocks a little.
const Tolerance JPEG{24, 300};

class ScreenshotCompanionTest : public ProgramTest
{
protected:
    ScreenshotCompanionTest() : ProgramTest("Tiskavar") {}
};

// Print Screen keeps what the screenshot shows beside it; the companion draws that again: the camera
// turned away from its start, another filtering, the window's size.
TEST_F(ScreenshotCompanionTest, ScreenshotsSidecarDrawsTheScreenshotAgain)
{
    ASSERT_TRUE(startAccepted());
    run.moveMouse(60, 0);
    run.pressKey(XK_t);
    run.pressKey(XK_Print);
    const std::vector<std::string> shots = writtenScreenshots(run, 1);
    ASSERT_EQ(shots.size(), 1u);
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    const std::string sidecar = run.folder().read(shots[0] + ".json");
    EXPECT_TRUE(contains(sidecar, "\"filtering\": \"Trilinear\"")) << sidecar;
    const std::optional<Image> screenshot = jpegPixels(run.folder().file(shots[0]));
    ASSERT_TRUE(screenshot);

    ASSERT_TRUE(
        run.runCompanion({"--render", "again.png", "--from-sidecar", shots[0] + ".json"}).exitedWith(0))
        << run.companionErr();
    const std::optional<Image> again = loadPng(run.folder().file("again.png").string());
    ASSERT_TRUE(again);
    EXPECT_TRUE(pictures::compare(keptScene(*again, false), keptScene(*screenshot, false), JPEG).matches());
    // The camera is the sidecar's: from the start the head shows elsewhere.
    ASSERT_TRUE(run.runCompanion({"--render", "start.png"}).exitedWith(0)) << run.companionErr();
    const std::optional<Image> start = loadPng(run.folder().file("start.png").string());
    ASSERT_TRUE(start);
    EXPECT_FALSE(pictures::compare(keptScene(*start, false), keptScene(*screenshot, false), JPEG).matches());
}
} // namespace
