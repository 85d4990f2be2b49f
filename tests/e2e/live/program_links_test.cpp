// Editing live, the programs that a pass really links: unified programs that delegate to GLSL programs,
// and a program that attaches another's text, written as the engine's own samples write them. Each break
// keeps the last picture that worked and is said under its file and line; mended, the scene is what the
// companion draws of the same files. The companion says a link error of delegates as of a direct pair.
#include "ReferencePicture.h"

#include "ImageFiles.h"
#include "LiveFiles.h"
#include "ProgramTest.h"
#include "Wait.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
const int CHANNEL = 8;
const long DIFFERING = 50;
const char* const MEDIA = "links-media";
// The engine's own warning for every script that uses `attach`, said at start and as the script is read.
const char* const ATTACH_DEPRECATED = "Links.program: line 39: deprecated symbol: attach. Use the #include "
                                      "directive instead\n";

// A break of the fixture's files while a material shows, and what the program says of it.
struct Fault
{
    const char* name;
    const char* material;
    std::vector<Edit> edits;
    const char* says;
};

const Edit VARYING_WIDENED[] = {{"Plain.vert", "varying vec3 shade;", "varying vec4 shade;"},
                                {"Plain.vert", "vec3(0.0, 1.0, 0.0)", "vec4(0.0, 1.0, 0.0, 1.0)"}};
const char* const VARYING_SAID = "do not link: vertex shader output `shade' declared as type `vec4', but "
                                 "fragment shader input declared as type `vec3'";

const Fault FAULTS[] = {

    {"LinkErrorBetweenTwoDelegates",
     "Links/Delegated",
     {VARYING_WIDENED[0], VARYING_WIDENED[1]},
     "Plain.vert and Shade.frag do not link: vertex shader output `shade' declared as type `vec4', but "
     "fragment shader input declared as type `vec3'"},
    {"DelegateRenamedInItsScript",
     "Links/Delegated",
     {{"Links.program", "fragment_program Links/ShadeFP_GLSL glsl",
       "fragment_program Links/ShadeFP_GL glsl"}},
     "Links.program: line 24: the unified program Links/ShadeFP has no program to run: no script defines "
     "Links/ShadeFP_HLSL; no script defines Links/ShadeFP_GLSL"},
    {"AttachedProgramThatNoLongerLinks",
     "Links/Attached",
     {{"TintLibrary.frag", "vec3 tint()", "vec3 tinted()"}},
     "Plain.vert, Tinted.frag and TintLibrary.frag do not link: unresolved reference to function `tint'"},
    {"AttachedProgramsIncludeBroken",
     "Links/Attached",
     {{"TintColour.glsl", "vec3(0.0, 0.0, 1.0)", "vec3(0.0, 0.0, 1.0) +"}},
     "TintLibrary.frag: line 7: syntax error, unexpected ';'"},
    {"GlslVersionThatTheRenderSystemCannotRun",
     "Links/Delegated",
     {{"Shade.frag", "#version 120", "#version 460"}},
     "Shade.frag: line 1: GLSL 4.60 is not supported. Supported versions are: 1.10, 1.20, 1.30, 1.40, 1.50, "
     "3.30, 4.00, 4.10, 4.20, 4.30, 4.40, 4.50, 1.00 ES, 3.00 ES, 3.10 ES, and 3.20 ES"},
};

void useMedia(DemoRun& run, const std::string& material)
{
    fs::copy(LINKS_MEDIA_DIR, run.folder().file(MEDIA));
    if (material != "Links/Direct")
        fs::remove(run.folder().file(MEDIA) / "Direct.material");
    run.folder().addResourceLocation(run.folder().file(MEDIA));
    run.folder().write("material.txt", material);
}

// The head, between the overlay's columns and below the messages.
Rect comparedArea(const Image& window)
{
    return {window.width() / 4, window.height() / 4, window.width() / 2, window.height() * 3 / 4};
}

bool alike(const Image& picture, const Image& other)
{
    return picture.countDifferent(other, CHANNEL) <= DIFFERING;
}

// The files changed by `edits`, each written once with all of its edits.
std::map<fs::path, std::string> edited(const fs::path& folder, const std::vector<Edit>& edits)
{
    std::map<fs::path, std::string> texts;
    for (const Edit& edit : edits)
    {
        const fs::path path = folder / edit.file;
        std::string& text = texts.emplace(path, readFile(path)).first->second;
        const std::string changed = replaced(text, edit.from, edit.to);
        EXPECT_NE(changed, text) << edit.file << " holds no " << edit.from;
        text = changed;
    }
    return texts;
}

class ProgramLinks : public ProgramTest
{
protected:
    ProgramLinks() : ProgramTest("Brelloq") {}

    fs::path media() { return run.folder().file(MEDIA); }

    Image scenePicture()
    {
        const Image window = run.capture();
        return window.crop(comparedArea(window));
    }

    // What the companion draws of the files as they are now, where the program runs.
    Image companionPicture()
    {
        const Image drawn = drawnByCompanion(run, false);
        return drawn.crop(comparedArea(drawn));
    }

    bool comesToShow(const Image& picture)
    {
        return waitUntil([&] { return alike(scenePicture(), picture); }, run.timeouts().frames);
    }

    // Whether the window's messages come to take `pixels`, or more than `pixels` where `more`: the
    // engine's own warnings (a deprecated `attach`) may show from the start.
    bool noticeComesTo(long pixels, bool more)
    {
        return waitUntil([&] { return more ? noticePixels(run) > pixels : noticePixels(run) == pixels; },
                         run.timeouts().frames);
    }
};

class ProgramLinksFault : public ProgramLinks, public ::testing::WithParamInterface<Fault>
{
};

// Broken: the program runs on, the last picture that worked stays and the break is said under its file
// and line; mended: the scene is the companion's picture of the same files, and the message goes.
TEST_P(ProgramLinksFault, KeepsTheLastPictureAndIsReportedWhereItIsBrokenUntilFixed)
{
    const Fault& fault = GetParam();
    useMedia(run, fault.material);
    ASSERT_TRUE(startAccepted());
    const Image before = run.settled(comparedArea(run.capture()));
    ASSERT_TRUE(alike(before, companionPicture())) << "the start is not the companion's picture";
    ASSERT_TRUE(run.waitFrames(3));
    const long startNotice = noticePixels(run);
    const std::string startReported = run.err();

    std::map<fs::path, std::string> kept;
    for (const auto& [path, text] : edited(media(), fault.edits))
    {
        kept.emplace(path, readFile(path));
        writeFile(path, text);
    }
    EXPECT_TRUE(saysOnError(std::string(fault.says) + "\n", startReported.size()));
    EXPECT_TRUE(noticeComesTo(startNotice, true)) << "the window does not show the break";
    EXPECT_TRUE(run.waitFrames(3)) << "the break ends the program";
    EXPECT_TRUE(alike(scenePicture(), before)) << "the last picture that worked does not stay";

    const size_t said = run.err().size();
    for (const auto& [path, text] : kept)
        writeFile(path, text);
    EXPECT_TRUE(noticeComesTo(startNotice, false)) << "the mended file's message stays";
    EXPECT_TRUE(comesToShow(companionPicture())) << "the mended scene is not the companion's";
    EXPECT_TRUE(alike(scenePicture(), before));
    const std::string reportedSince = run.err().substr(said);
    EXPECT_TRUE(reportedSince.empty() || reportedSince == ATTACH_DEPRECATED)
        << "a mended file is said: " << reportedSince;
    quit();
}

INSTANTIATE_TEST_SUITE_P(Faults, ProgramLinksFault, ::testing::ValuesIn(FAULTS),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

// A valid change to the attached program's source, and to a file that it includes, shows: the program
// that attaches it is linked again.
TEST_F(ProgramLinks, AChangeToAnAttachedProgramOrItsIncludeShows)
{
    useMedia(run, "Links/Attached");
    ASSERT_TRUE(startAccepted());
    const Image blue = run.settled(comparedArea(run.capture()));
    const Edit changes[] = {{"TintColour.glsl", "vec3(0.0, 0.0, 1.0)", "vec3(1.0, 0.0, 0.0)"},
                            {"TintLibrary.frag", "return TINT;", "return TINT.brg;"}};
    for (const Edit& change : changes)
    {
        SCOPED_TRACE(change.file);
        for (const auto& [path, text] : edited(media(), {change}))
            writeFile(path, text);
        const Image drawn = companionPicture();
        EXPECT_FALSE(alike(drawn, blue)) << "the change shows nothing in a fresh start";
        EXPECT_TRUE(comesToShow(drawn)) << "the change does not show";
    }
    quit();
}

// The companion says a link error of two delegates as of the same programs named directly, and draws
// no picture.
TEST_F(ProgramLinks, TheCompanionSaysADelegatesLinkErrorAsADirectPairsAndFails)
{
    useMedia(run, "Links/Direct");
    for (const auto& [path, text] : edited(media(), {VARYING_WIDENED[0], VARYING_WIDENED[1]}))
        writeFile(path, text);
    for (const char* material : {"Links/Direct", "Links/Delegated"})
    {
        SCOPED_TRACE(material);
        const std::string picture = run.folder().file("drawn.png").string();
        EXPECT_TRUE(run.runCompanion({"--render", picture, "--material", material}).exitedWith(1));
        EXPECT_TRUE(contains(run.companionErr(), std::string("Plain.vert and Shade.frag ") + VARYING_SAID));
        EXPECT_FALSE(fs::exists(picture));
    }
}
// Dunmirel's own floor, from copies of the project's scripts and shaders.
class ProjectPrograms : public ProgramTest
{
protected:
    ProjectPrograms() : ProgramTest("Dunmirel") {}

    void useProjectMedia()
    {
        for (const char* folder : {"scripts", "programs"})
        {
            const fs::path original = fs::path(PROJECT_MATERIALS_DIR) / folder;
            run.folder().removeResourceLocations([&](const fs::path& location)
                                                 { return location == original; });
            fs::copy(original, run.folder().file(folder));
            run.folder().addResourceLocation(run.folder().file(folder));
        }
        run.folder().write("material.txt", "Demo/LitTiles");
    }
};

// A pass is linked aside when either of its programs is saved, though another script defines the other:
// LitTiles.frag saved so that it no longer links with Surface.vert (Surface.program) is said, and the
// floor keeps its last picture.
TEST_F(ProjectPrograms, ASaveThatNoLongerLinksWithAProgramOfAnotherScriptIsReported)
{
    useProjectMedia();
    ASSERT_TRUE(startAccepted());
    const Rect area = comparedArea(run.capture());
    const Image before = run.settled(area);
    const size_t said = run.err().size();
    const fs::path shader = run.folder().file("programs") / "LitTiles.frag";
    writeFile(shader, replaced(replaced(readFile(shader), "varying vec2 uv;", "varying vec4 uv;"),
                               "uv * tiling", "uv.xy * tiling"));
    EXPECT_TRUE(
        saysOnError("Surface.vert and LitTiles.frag do not link: vertex shader output `uv' declared as "
                    "type `vec2', but fragment shader input declared as type `vec4'\n",
                    said));
    EXPECT_TRUE(run.waitFrames(3));
    EXPECT_TRUE(alike(run.capture().crop(area), before)) << "the floor's last picture is lost";
    quit();
}
} // namespace
