// Editing live: what is saved while Tiskavar runs shows in its window without a restart, and what is
// broken is said on standard error and in the window until it is mended.
#include "ProgramTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <X11/keysym.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
const Rgb RED{255, 0, 0};
const Rgb GREEN{0, 255, 0};
const Rgb BLUE{0, 0, 255};
const Rgb YELLOW{255, 255, 0};
const Rgb MAGENTA{255, 0, 255};
const Rgb CYAN{0, 255, 255};

// Enough of the head to tell its colour from stray pixels of the overlay.
const long HEAD_PIXELS = 500;
const int TOLERANCE = 8;

std::string readFile(const fs::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The ways editors save a file.
struct SaveStyle
{
    const char* name;
    void (*save)(const fs::path& file, const std::string& text);
};

const SaveStyle SAVE_STYLES[] = {
    {"written in place", [](const fs::path& file, const std::string& text)
     { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << text; }},
    {"truncated, then written",
     [](const fs::path& file, const std::string& text)
     {
         std::ofstream(file, std::ios::trunc).close();
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         std::ofstream(file, std::ios::app) << text;
     }},
    {"written to a temporary file renamed over it",
     [](const fs::path& file, const std::string& text)
     {
         const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".swp");
         writeFile(temporary, text);
         fs::rename(temporary, file);
     }},
    {"deleted and created again",
     [](const fs::path& file, const std::string& text)
     {
         fs::remove(file);
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         writeFile(file, text);
     }},
};

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string colourFunction(const char* rgb)
{
    return std::string("vec4 liveColour()\n{\n    return vec4(") + rgb + ", 1.0);\n}\n";
}

class LiveEditing : public ProgramTest
{
protected:
    explicit LiveEditing(const std::string& program) : ProgramTest(program) {}

    // The fixture's scripts and shaders in a resource location of the run folder, `material` selected.
    void useLiveMaterial(const std::string& material)
    {
        fs::copy(LIVE_MEDIA_DIR, media());
        run.folder().addResourceLocation(media());
        run.folder().write("material.txt", material);
    }

    fs::path media() { return run.folder().file("live-media"); }

    // Whether the head comes to show `colour` before the frame timeout.
    bool shows(Rgb colour)
    {
        return waitUntil([&] { return captureScene(run).countNear(colour, TOLERANCE) > HEAD_PIXELS; },
                         run.timeouts().frames);
    }

    // The messages' place in the window: the top centre, where nothing else is drawn.
    bool noticeShown()
    {
        return waitUntil([&] { return noticePixels(run) > 100; }, run.timeouts().frames);
    }
    bool noticeGone()
    {
        return waitUntil([&] { return noticePixels(run) == 0; }, run.timeouts().frames);
    }

    // Whether standard error comes to hold `line` after its first `from` bytes.
    bool saysOnError(const std::string& line, size_t from = 0)
    {
        return waitUntil([&] { return run.err().find(line, from) != std::string::npos; },
                         run.timeouts().frames);
    }

    void quit()
    {
        run.pressKey(XK_Escape);
        EXPECT_TRUE(exitsWith(0));
    }
};

class LiveEditingTest : public LiveEditing
{
protected:
    LiveEditingTest() : LiveEditing("Tiskavar") {}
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

TEST_F(LiveEditingTest, ABrokenShaderIsSaidWhereItFailsUntilItIsFixed)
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
// Every program shows the newly selected material where it showed the one it started with.
class EveryProgram : public LiveEditing, public ::testing::WithParamInterface<std::string>
{
protected:
    EveryProgram() : LiveEditing(GetParam()) {}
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
                         ::testing::Values("Dunmirel", "Halvexa", "Brelloq", "Tiskavar"),
                         [](const auto& info) { return info.param; });
} // namespace
