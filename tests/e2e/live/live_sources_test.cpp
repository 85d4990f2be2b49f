// Editing live, shader sources: a shader saved broken keeps the last picture that worked and is said
// once, under the file and line where it is broken; mended, the scene shows what a fresh start on the
// same files shows, with every parameter that the scripts give the programs. Brelloq's sea and
// Dunmirel's lit floor, from the fixture's own scripts and shaders.
#include "LiveTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <X11/keysym.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
using live_test::CHANNEL;
using live_test::DIFFERING;

const char* const MEDIA = "sources-media";

// The sea's normal map: ripples across u and v, the slopes in red and green.
Image swellMap()
{
    const int size = 64;
    Image map(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double u = 2 * M_PI * x / size, v = 2 * M_PI * y / size;
            map.set(x, y,
                    {static_cast<std::uint8_t>(128 + 100 * std::sin(2 * u)),
                     static_cast<std::uint8_t>(128 + 100 * std::cos(3 * v)), 255});
        }
    return map;
}

// The fixture's scripts and shaders, and the sea's normal map, in a location of the run folder, with
// `material` selected.
void useMedia(DemoRun& run, const std::string& material)
{
    const fs::path media = run.folder().file(MEDIA);
    fs::copy(PROGRAMS_MEDIA_DIR, media);
    savePng(swellMap(), (media / "swell.png").string());
    run.folder().addResourceLocation(media);
    run.folder().write("material.txt", material);
}

// Where the scene's pictures are compared: between the overlay's columns, below the messages.
Rect comparedArea(const Image& window)
{
    return {window.width() / 4, window.height() / 4, window.width() / 2, window.height() * 3 / 4};
}

Image scenePicture(const DemoRun& run)
{
    const Image window = run.capture();
    return window.crop(comparedArea(window));
}

// The scene once two frames show it alike.
Image restingPicture(DemoRun& run)
{
    return run.settled(comparedArea(run.capture()));
}

bool alike(const Image& picture, const Image& other)
{
    return picture.countDifferent(other, CHANNEL) <= DIFFERING;
}

// What a fresh start of `program` on the fixture's files shows.
Image freshStart(const std::string& program, const std::string& material)
{
    DemoRun fresh(fs::path(E2E_RUN_DIR) / program, program);
    useMedia(fresh, material);
    fresh.startAccepted();
    const Image picture = restingPicture(fresh);
    fresh.pressKey(XK_Escape);
    fresh.waitForExit();
    return picture;
}

// A way to break the fixture's files, and what it makes the program say, line by line.
struct Break
{
    const char* name;
    std::vector<Edit> edits;
    const char* says;
};

const Edit SYNTAX_ERROR{"Ocean.frag", "swellNormal(uv);", "swellNormal(uv) +;"};
const char* const SYNTAX_ERROR_SAID = "Ocean.frag: line 16: syntax error, unexpected ';'";
const Edit VERTEX_ERROR{"Ocean.vert", "uv = uv0.xy;", "uv = uv0.xy +;"};
const char* const VERTEX_ERROR_SAID = "Ocean.vert: line 14: syntax error, unexpected ';'";
const Break LINK_ERROR{"a link error",
                       {{"Ocean.vert", "varying vec3 worldPosition;", "varying vec4 worldPosition;"},
                        {"Ocean.vert", "(world * vertex).xyz", "world * vertex"}},
                       "Ocean.vert and Ocean.frag do not link: vertex shader output `worldPosition' declared "
                       "as type `vec4', but fragment shader input declared as type `vec3'"};
const Break INCLUDE_CYCLE{"an include cycle",
                          {{"Swell.glsl", "uniform sampler2D", "#include \"Ocean.frag\"\nuniform sampler2D"}},
                          "Ocean.frag: line 4: includes itself through Swell.glsl"};

const Break WHILE_RUNNING[] = {
    {"a syntax error", {SYNTAX_ERROR}, SYNTAX_ERROR_SAID},
    LINK_ERROR,
    // Every error that the compiler finds, each where it is.
    {"an error in an included file",
     {{"Swell.glsl", "step(0.0001, time)", "step(0.0001, tme)"}},
     "Swell.glsl: line 9: `tme' undeclared\n"
     "Swell.glsl: line 9: no matching function for call to `step(float, error)'; candidates are: float "
     "step(float, float), vec2 step(float, vec2), vec3 step(float, vec3), vec4 step(float, vec4), vec2 "
     "step(vec2, vec2), vec3 step(vec3, vec3), vec4 step(vec4, vec4)"},
    {"an include of a file that is not there",
     {{"Ocean.frag", "\"Swell.glsl\"", "\"Swel.glsl\""}},
     "Ocean.frag: line 4: cannot find Swel.glsl"},
    INCLUDE_CYCLE,
};

const Break AT_START[] = {
    {"a syntax error in the sea's shader", {SYNTAX_ERROR}, SYNTAX_ERROR_SAID},
    INCLUDE_CYCLE,
    LINK_ERROR,
    {"a missing source",
     {{"Ocean.frag", nullptr, nullptr}},
     "Ocean.material: line 17: cannot find Ocean.frag"},
    {"a missing texture",
     {{"swell.png", nullptr, nullptr}},
     "Ocean.material: line 44: no texture named \"swell.png\" in the resource locations"},
};

// Each program with a material of the fixture, and the script that defines it and its programs.
class LiveSources : public ProgramTest
{
protected:
    LiveSources(const std::string& program, const std::string& material, const std::string& script)
        : ProgramTest(program), mProgram(program), mMaterial(material), mScript(script)
    {
    }

    fs::path file(DemoRun& r, const std::string& name) { return r.folder().file(MEDIA) / name; }

    // Starts the program on the fixture's files, whose first picture at rest is a fresh start's.
    bool startFresh(Image& fresh)
    {
        useMedia(run, mMaterial);
        if (!startAccepted())
            return false;
        fresh = restingPicture(run);
        return true;
    }

    // Applies the edits, after keeping what each file held, to mend it.
    // Each file is written once, with all of its edits: a program that saw it half edited would say so.
    void breakFiles(DemoRun& r, const std::vector<Edit>& edits)
    {
        std::map<fs::path, std::string> broken;
        for (const Edit& edit : edits)
        {
            const fs::path path = file(r, edit.file);
            mKept.emplace(path, readFile(path));
            if (!edit.from)
            {
                fs::remove(path);
                continue;
            }
            std::string& text = broken.emplace(path, mKept.at(path)).first->second;
            const size_t at = text.find(edit.from);
            ASSERT_NE(at, std::string::npos) << edit.file << " holds no " << edit.from;
            text.replace(at, std::string(edit.from).size(), edit.to);
        }
        for (const auto& [path, text] : broken)
            writeFile(path, text);
    }

    // Writes back what the broken file held, or all of them.
    void mend(const std::string& name = {})
    {
        for (auto kept = mKept.begin(); kept != mKept.end();)
        {
            if (!name.empty() && kept->first.filename() != name)
            {
                ++kept;
                continue;
            }
            writeFile(kept->first, kept->second);
            kept = mKept.erase(kept);
        }
    }

    // Whether the scene comes to show `picture` before the frame timeout.
    bool comesToShow(const Image& picture)
    {
        return waitUntil([&] { return alike(scenePicture(run), picture); }, run.timeouts().frames);
    }

    // The rows of the window's top centre in which a message is drawn.
    long noticeRows()
    {
        const Image window = run.capture();
        const Image top = window.crop({window.width() / 4, 0, window.width() / 2, window.height() / 4});
        long rows = 0;
        for (int y = 0; y < top.height(); ++y)
        {
            bool drawn = false;
            for (int x = 0; x < top.width() && !drawn; ++x)
                drawn = !top.at(x, y).near(BLACK, 16);
            rows += drawn;
        }
        return rows;
    }
    bool messageRowsShown()
    {
        return waitUntil([&] { return noticeRows() > 0; }, run.timeouts().frames);
    }
    bool messageRowsGone()
    {
        return waitUntil([&] { return noticeRows() == 0; }, run.timeouts().frames);
    }

    // How often the script has built the programs again.
    size_t built() { return occurrences(run.folder().read("Ogre.log"), "Reloaded " + mScript); }

    // Broken while the program runs: the last picture that worked stays, and the break is said once.
    void expectBrokenWhileRunning(const Break& b, const Image& fresh)
    {
        SCOPED_TRACE(b.name);
        const size_t said = run.err().size();
        const size_t builtBefore = built();
        breakFiles(run, b.edits);
        EXPECT_TRUE(saysOnError(b.says, said));
        EXPECT_TRUE(messageRowsShown());
        EXPECT_TRUE(run.waitFrames(3)) << "a broken shader ends the program";
        EXPECT_TRUE(alike(scenePicture(run), fresh)) << "the last picture that worked does not stay";
        EXPECT_EQ(run.err().substr(said), std::string(b.says) + "\n") << "not said once, in one line";
        expectFixed(fresh, builtBefore);
    }

    // Broken at start, in a run of its own: the engine's fallback shows, and the break is said once in
    // the program's words; mended, the scene is what a fresh start shows.
    void expectBrokenAtStart(const Break& b, const Image& fresh)
    {
        SCOPED_TRACE(b.name);
        DemoRun broken(fs::path(E2E_RUN_DIR) / mProgram, mProgram);
        useMedia(broken, mMaterial);
        breakFiles(broken, b.edits);
        broken.startAccepted();
        const std::string said = std::string(b.says) + "\n";
        EXPECT_TRUE(waitUntil([&] { return contains(broken.err(), b.says); }, broken.timeouts().frames));
        EXPECT_TRUE(broken.waitFrames(3));
        EXPECT_EQ(broken.err(), said) << "not said once, in the program's words";
        EXPECT_GT(noticePixels(broken), 0);
        EXPECT_FALSE(alike(restingPicture(broken), fresh)) << "the broken scene shows as a fresh start";

        mend();
        EXPECT_TRUE(waitUntil([&] { return alike(scenePicture(broken), fresh); }, broken.timeouts().frames))
            << "the mended scene is not what a fresh start shows";
        EXPECT_TRUE(waitUntil([&] { return noticePixels(broken) == 0; }, broken.timeouts().frames));
        EXPECT_EQ(broken.err(), said) << "a mended file is said";
        broken.pressKey(XK_Escape);
        EXPECT_TRUE(broken.waitForExit().exitedWith(0));
        if (HasFailure())
            broken.folder().keep();
    }

    // The scene as the files show it once mended, their messages gone and nothing more said.
    void expectFixed(const Image& fresh, size_t builtBefore)
    {
        const size_t said = run.err().size();
        mend();
        EXPECT_TRUE(waitUntil([&] { return built() > builtBefore; }, run.timeouts().frames))
            << "the mended programs are not built again";
        EXPECT_TRUE(comesToShow(fresh)) << "the scene is not what a fresh start shows";
        EXPECT_TRUE(messageRowsGone());
        EXPECT_EQ(run.err().substr(said), "") << "a mended file is said";
    }

    const std::string mProgram;
    const std::string mMaterial;

private:
    const std::string mScript;
    std::map<fs::path, std::string> mKept;
};

class LiveSourcesOnTheSea : public LiveSources
{
protected:
    LiveSourcesOnTheSea() : LiveSources("Brelloq", "Live/Ocean", "Ocean.material") {}
};

TEST_F(LiveSourcesOnTheSea, ABrokenShaderKeepsTheLastPictureAndIsReportedWhereItIsBroken)
{
    Image fresh;
    ASSERT_TRUE(startFresh(fresh));
    ASSERT_EQ(run.err(), "");

    for (const Break& b : WHILE_RUNNING)
        expectBrokenWhileRunning(b, fresh);
    quit();
}

// The sea's vertex and fragment shaders, broken together.
TEST_F(LiveSourcesOnTheSea, TwoBrokenFilesEachKeepTheirMessageUntilTheyAreFixedInEitherOrder)
{
    Image fresh;
    ASSERT_TRUE(startFresh(fresh));

    const Edit* orders[][2] = {{&SYNTAX_ERROR, &VERTEX_ERROR}, {&VERTEX_ERROR, &SYNTAX_ERROR}};
    for (const auto& order : orders)
    {
        SCOPED_TRACE(std::string("mended first: ") + order[0]->file);
        const size_t said = run.err().size();
        const size_t builtBefore = built();
        breakFiles(run, {*order[0], *order[1]});
        EXPECT_TRUE(saysOnError(SYNTAX_ERROR_SAID, said));
        EXPECT_TRUE(saysOnError(VERTEX_ERROR_SAID, said));
        EXPECT_TRUE(messageRowsShown());
        const long bothShown = noticeRows();

        mend(order[0]->file);
        EXPECT_TRUE(waitUntil([&] { return noticeRows() < bothShown; }, run.timeouts().frames))
            << "the mended file's message stays";
        EXPECT_GT(noticeRows(), 0) << "the message of the file still broken is gone";
        EXPECT_TRUE(alike(scenePicture(run), fresh)) << "the last picture that worked does not stay";
        expectFixed(fresh, builtBefore);
    }
    quit();
}

// A new texture, program source and included file, made while the program runs, used by a script
// saved after them.
TEST_F(LiveSourcesOnTheSea, FilesMadeAfterTheStartAreFoundByAScriptSavedLater)
{
    useMedia(run, mMaterial);
    ASSERT_TRUE(startAccepted());

    const Rgb YELLOW{255, 255, 0};
    savePng(Image(16, 16, YELLOW), file(run, "sand.png").string());
    writeFile(file(run, "Tint.glsl"), "vec4 tint()\n{\n    return vec4(0.0, 1.0, 1.0, 1.0);\n}\n");
    writeFile(file(run, "Beach.frag"),
              "#version 120\n#include \"Tint.glsl\"\nuniform sampler2D sand;\n\n"
              "void main()\n{\n    gl_FragColor = texture2D(sand, gl_TexCoord[0].xy) "
              "* tint();\n}\n");
    ASSERT_TRUE(run.waitFrames(5));
    writeFile(file(run, "Beach.material"), "fragment_program Live/BeachFP glsl\n{\n    source Beach.frag\n"
                                           "    default_params\n    {\n        param_named sand int 0\n"
                                           "    }\n}\n\nmaterial Live/Beach\n{\n    technique\n    {\n"
                                           "        pass\n        {\n            fragment_program_ref "
                                           "Live/BeachFP\n            {\n            }\n"
                                           "            texture_unit\n            {\n                texture "
                                           "sand.png\n            }\n        }\n    }\n}\n");
    run.folder().write("material.txt", "Live/Beach");
    const Rgb GREEN{0, 255, 0};
    const long most = comparedArea(run.capture()).area() / 4;
    EXPECT_TRUE(
        waitUntil([&] { return scenePicture(run).countNear(GREEN, CHANNEL) > most; }, run.timeouts().frames))
        << "the new files do not show";

    writeFile(file(run, "Tint.glsl"), "vec4 tint()\n{\n    return vec4(1.0, 0.0, 1.0, 1.0);\n}\n");
    const Rgb RED{255, 0, 0};
    EXPECT_TRUE(
        waitUntil([&] { return scenePicture(run).countNear(RED, CHANNEL) > most; }, run.timeouts().frames))
        << "a change to the new included file does not show";
    EXPECT_EQ(run.err(), "");
    EXPECT_TRUE(messageRowsGone());
    quit();
}

// Broken at start, the sea shows the engine's fallback with the problem said once; mended, what a
// fresh start shows: the parameters that a program which failed never had come from its scripts.
TEST_F(LiveSourcesOnTheSea, BrokenAtStartShowsTheFallbackUntilFixedAndThenAFreshStartsPicture)
{
    const Image fresh = freshStart(mProgram, mMaterial);
    for (const Break& b : AT_START)
        expectBrokenAtStart(b, fresh);
}

class LiveSourcesOnTheFloor : public LiveSources
{
protected:
    LiveSourcesOnTheFloor() : LiveSources("Dunmirel", "Live/Floor", "Floor.material") {}
};

// The floor's lighting under both lamps, broken while the program runs and mended, then broken at the
// next start and mended.
TEST_F(LiveSourcesOnTheFloor, ComesBackAsAFreshStartShowsItWithBothLights)
{
    Image fresh;
    ASSERT_TRUE(startFresh(fresh));
    expectBrokenWhileRunning(
        {"an error in the lighting",
         {{"Lighting.glsl", "vec3 light = ambient.rgb;", "vec3 light = ambiant.rgb;"}},
         "Lighting.glsl: line 10: `ambiant' undeclared\nLighting.glsl: line 10: type mismatch"},
        fresh);
    quit();

    expectBrokenAtStart({"a missing source",
                         {{"Floor.frag", nullptr, nullptr}},
                         "Floor.material: line 16: cannot find Floor.frag"},
                        fresh);
}
} // namespace
