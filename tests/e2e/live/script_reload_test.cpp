// Editing material and program scripts while Tiskavar runs, in the engine's script language (programs with
// default parameters, a pass's own parameters, a named sampler, import, inheritance, several techniques
// and schemes): while a script is broken its definitions stay as they were and the file and line are
// said; once it is mended the window shows what a fresh start on the same files shows.
#include "ProgramTest.h"

#include "ImageFiles.h"
#include "LiveFiles.h"
#include "Wait.h"

#include <X11/keysym.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
const Rgb GREEN{0, 255, 0};
// Two pictures of the head that show the same differ at most by this many pixels by more than this in a
// channel: the software rasterizer draws alike from frame to frame and from run to run.
const int CHANNEL = 16;
const long PIXELS = 200;

// The materials' texture: white and grey squares of four pixels, magnified on the head so that the
// sampler's filtering shows.
Image checker()
{
    Image image(16, 16, {255, 255, 255});
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 0; x < 16; ++x)
        {
            if ((x / 4 + y / 4) % 2)
                image.set(x, y, {128, 128, 128});
        }
    }
    return image;
}

// The head below the band at the top of the window where messages show.
Rect headArea(const Image& window)
{
    return {window.width() / 4, window.height() * 7 / 20, window.width() / 2, window.height() * 9 / 20};
}

Image head(const DemoRun& run)
{
    const Image shot = run.capture();
    return shot.crop(headArea(shot));
}

bool same(const Image& a, const Image& b)
{
    return a.countDifferent(b, CHANNEL) <= PIXELS;
}

// The head once two frames show it alike.
Image settledHead(DemoRun& run)
{
    return run.settled(headArea(run.capture()));
}

// The head once the selected green material shows.
Image greenHead(DemoRun& run)
{
    waitUntil([&] { return head(run).countNear(GREEN, 8) > 500; }, run.timeouts().frames);
    return settledHead(run);
}

// The fixture's scripts, programs and texture in a resource location of `run`'s folder, Scripts/Green
// selected.
void useScripts(DemoRun& run, const fs::path& media)
{
    run.folder().addResourceLocation(media);
    run.folder().write("material.txt", "Scripts/Green");
}

class ScriptEditing : public ProgramTest
{
protected:
    ScriptEditing() : ProgramTest("Tiskavar") {}

    // The fixture and `more` scripts beside it.
    void start(const std::map<std::string, std::string>& more = {})
    {
        ASSERT_TRUE(startWith(more));
        started = greenHead(run);
    }
    // The fixture with `changed` scripts in place of its own or beside them.
    bool startWith(const std::map<std::string, std::string>& changed)
    {
        fs::copy(SCRIPTS_MEDIA_DIR, media());
        savePng(checker(), (media() / "scripts_checker.png").string());
        for (const auto& [name, text] : changed)
            writeFile(media() / name, text);
        useScripts(run, media());
        return startAccepted();
    }

    fs::path media() { return run.folder().file("scripts-media"); }
    std::string read(const std::string& name) { return readFile(media() / name); }
    void save(const std::string& name, const std::string& text) { writeFile(media() / name, text); }

    // Whether what standard error gets after its first `from` bytes comes to be `lines`.
    bool says(const std::string& lines, size_t from)
    {
        return waitUntil([&] { return run.err().substr(from) == lines; }, run.timeouts().frames);
    }
    bool logs(const std::string& line)
    {
        return waitUntil([&] { return contains(run.folder().read("Ogre.log"), line); },
                         run.timeouts().frames);
    }
    // Selects `material` (again) and returns the head once it shows it.
    Image select(const std::string& material)
    {
        const std::string announced = "El material a usar es: " + material + "\n";
        const size_t before = announcements(announced);
        run.folder().write("material.txt", material);
        waitUntil([&] { return announcements(announced) > before; }, run.timeouts().frames);
        return settledHead(run);
    }
    size_t announcements(const std::string& line) const
    {
        const std::string out = run.out();
        size_t count = 0;
        for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1))
            ++count;
        return count;
    }

    // Whether the head comes to look like `picture`.
    bool comesToShow(const Image& picture)
    {
        return waitUntil([&] { return same(head(run), picture); }, run.timeouts().frames);
    }
    // Whether the head shows `picture` a few frames after a reload: what a reload changes shows in the
    // next frame.
    bool stillShows(const Image& picture) { return run.waitFrames(3) && same(head(run), picture); }

    // The head as the run's fresh start showed it.
    Image started;
};

// A way to break a script, mostly with an edit beside the error that would show, the material that the
// script defines, and what standard error then says.
struct Breakage
{
    const char* name;
    const char* file;
    const char* material;
    std::string (*broken)(const std::string& good);
    const char* said;
};

const char* const PASS_MAIN = "        pass Main\n        {\n";

const Breakage BREAKAGES[] = {
    {"a property that the engine does not know", "Shades.material", "Scripts/Green",
     [](const std::string& good)
     {
         return replaced(replaced(good, PASS_MAIN, std::string(PASS_MAIN) + "            shinyness 1\n"),
                         "tint float4 0 1 0 1", "tint float4 1 1 0 1");
     },
     "Shades.material: line 10: unexpected token: token \"shinyness\" is not recognized\n"},
    {"a closing brace missing", "Palette.material", "Scripts/Tinted",
     [](const std::string& good) { return good.substr(0, good.rfind('}')); },
     "Palette.material: line 3: no matching closing bracket '}' for open bracket '{'\n"},
    {"a parent that no script defines", "Shades.material", "Scripts/Green",
     [](const std::string& good) { return replaced(good, ": Scripts/Tinted", ": Scripts/Tinged"); },
     "Shades.material: line 4: base object not found: Scripts/Tinged\n"},
    {"a block pasted twice", "Palette.material", "Scripts/Tinted",
     [](const std::string& good)
     {
         return replaced(good, PASS_MAIN, std::string(PASS_MAIN) + "            polygon_mode wireframe\n") +
                good.substr(good.find("material Scripts/Tinted"));
     },
     "Palette.material: line 47: material \"Scripts/Tinted\" is defined twice: first at line 2\n"},
    {"a texture that no location has", "Palette.material", "Scripts/Tinted",
     [](const std::string& good) { return replaced(good, "scripts_checker.png", "scripts_chequer.png"); },
     "Palette.material: line 26: no texture named \"scripts_chequer.png\" in the resource locations\n"},
    {"a program renamed", "Scripts.program", "Scripts/Green",
     [](const std::string& good)
     { return replaced(good, "fragment_program Scripts/TintFP", "fragment_program Scripts/TintedFP"); },
     "Palette.material: line 21: material \"Scripts/Tinted\" runs the program \"Scripts/TintFP\", which no "
     "script defines\n"
     "Shades.material: line 10: material \"Scripts/Green\" runs the program \"Scripts/TintFP\", which no "
     "script defines\n"},
};

// Each case is mended by saving the script as it was at start, so the fresh start on the mended files
// shows the case's material as it showed before the break. While the script is broken the material is
// selected again, which looks it up by its name: what the script defined stays there too.
TEST_F(ScriptEditing, ABrokenScriptKeepsItsLastGoodPictureAndAFixedOneShowsAFreshStartsPicture)
{
    start();
    ASSERT_EQ(run.err(), "");
    ASSERT_EQ(noticePixels(run), 0);
    for (const Breakage& breakage : BREAKAGES)
    {
        SCOPED_TRACE(breakage.name);
        const Image before = select(breakage.material);
        const std::string good = read(breakage.file);
        size_t from = run.err().size();
        save(breakage.file, breakage.broken(good));
        EXPECT_TRUE(says(breakage.said, from)) << run.err().substr(from);
        EXPECT_TRUE(noticeShown());
        EXPECT_TRUE(same(select(breakage.material), before)) << "the last good picture is gone";

        from = run.err().size();
        save(breakage.file, good);
        EXPECT_TRUE(noticeGone());
        EXPECT_TRUE(comesToShow(before));
        EXPECT_EQ(run.err().substr(from), "");
    }
    quit();
}

// Shades.material starts broken: the selected material is missing until it is mended.
TEST_F(ScriptEditing, AScriptFixedAfterStartAndASamplerAndAParentSavedShowWhatAFreshStartShows)
{
    const std::string shades = readFile(fs::path(SCRIPTS_MEDIA_DIR) / "Shades.material");
    ASSERT_TRUE(startWith({{"Shades.material", shades.substr(0, shades.rfind('}'))}}));
    EXPECT_TRUE(waitUntil(
        [&]
        {
            return contains(
                run.err(), "Shades.material: line 5: no matching closing bracket '}' for open bracket '{'\n");
        },
        run.timeouts().frames))
        << run.err();
    EXPECT_TRUE(noticeShown()) << "the problems found at start do not show in the window";
    save("Shades.material", shades);
    started = greenHead(run);
    EXPECT_TRUE(noticeGone());
    const size_t from = run.err().size();

    for (const char* script : {"Scripts.program", "Palette.material"})
    {
        save(script, read(script));
        EXPECT_TRUE(logs(std::string("Reloaded ") + script));
        EXPECT_TRUE(stillShows(started)) << script << " saved unchanged";
    }
    EXPECT_EQ(run.err().substr(from), "");
    EXPECT_EQ(noticePixels(run), 0);

    save("Scripts.program",
         replaced(read("Scripts.program"), "filtering none", "filtering linear linear none"));
    EXPECT_TRUE(waitUntil([&] { return !same(head(run), started); }, run.timeouts().frames))
        << "the sampler's filtering does not reach the materials of other scripts";
    const Image filtered = head(run);
    // The child in Shades.material takes the parent's pass as it is now.
    save("Palette.material", replaced(read("Palette.material"), "        pass Main\n        {\n",
                                      "        pass Main\n        {\n            polygon_mode wireframe\n"));
    EXPECT_TRUE(waitUntil([&] { return !same(head(run), filtered); }, run.timeouts().frames))
        << "the child in another script is not built again";
    EXPECT_EQ(run.err().substr(from), "");

    DemoRun fresh(fs::path(E2E_RUN_DIR) / "Tiskavar", "Tiskavar");
    useScripts(fresh, media());
    fresh.startAccepted();
    const Image freshStart = greenHead(fresh);
    EXPECT_TRUE(comesToShow(freshStart)) << "the saved files show otherwise at a fresh start";
    EXPECT_EQ(fresh.err(), "");
    quit();
}

// The head has no light: a material whose only technique runs a program that no script defines keeps a
// lit pass without it, and the reason it shows so is the program, not the scene's want of light.
TEST_F(ScriptEditing, AProgramThatNoScriptDefinesIsReportedAsSuchAndNotAsWantOfLight)
{
    ASSERT_TRUE(startWith({{"Lone.material", "material Scripts/Lone\n"
                                             "{\n"
                                             "    technique\n"
                                             "    {\n"
                                             "        pass\n"
                                             "        {\n"
                                             "            fragment_program_ref Scripts/LoneFP\n"
                                             "            {\n"
                                             "            }\n"
                                             "        }\n"
                                             "    }\n"
                                             "}\n"}}));
    run.folder().write("material.txt", "Scripts/Lone");
    const std::string said =
        "Lone.material: line 7: material \"Scripts/Lone\" runs the program \"Scripts/LoneFP\", which no "
        "script defines\n";
    EXPECT_TRUE(waitUntil([&] { return contains(run.err(), said); }, run.timeouts().frames)) << run.err();
    EXPECT_TRUE(waitUntil([&] { return contains(run.out(), "El material a usar es: Scripts/Lone\n"); },
                          run.timeouts().frames));
    EXPECT_TRUE(run.waitFrames(3));
    EXPECT_FALSE(contains(run.err(), "needs light")) << run.err();
    quit();
}

const std::string RING = "import * from \"Round.material\"\n\n" + unlitMaterial("Scripts/Ring", "");

TEST_F(ScriptEditing, AnImportCycleIsReportedAtStartAndOnASaveAndEndsNothing)
{
    start({{"Ring.material", RING},
           {"Round.material", "// Ring and round\nimport * from \"Ring.material\"\n"}});
    EXPECT_TRUE(waitUntil(
        [&]
        {
            const std::string err = run.err();
            return contains(err, "Ring.material: line 1: imports itself through Round.material\n") &&
                   contains(err, "Round.material: line 2: imports itself through Ring.material\n");
        },
        run.timeouts().frames))
        << run.err();
    EXPECT_TRUE(noticeShown()) << "the problems found at start do not show in the window";

    size_t from = run.err().size();
    const std::string shades = read("Shades.material");
    save("Shades.material", "import * from \"Shades.material\"\n" + shades);
    EXPECT_TRUE(says("Shades.material: line 1: imports itself\n", from));
    EXPECT_TRUE(stillShows(started));

    from = run.err().size();
    save("Shades.material", shades);
    save("Ring.material", replaced(RING, "import", "// import"));
    EXPECT_TRUE(noticeGone()) << "the script that imported the mended one is not read again";
    EXPECT_TRUE(comesToShow(started));
    EXPECT_EQ(run.err().substr(from), "");
    quit();
}

// Shades.material imports Palette.material: while both are broken, reading the first finds the second's
// error too, which is still said once and clears with the second.
TEST_F(ScriptEditing, TwoBrokenScriptsClearTheirOwnMessagesInEitherOrderOfMending)
{
    start();
    const std::vector<const Breakage*> both = {&BREAKAGES[1], &BREAKAGES[0]};
    for (const bool parentFirst : {true, false})
    {
        SCOPED_TRACE(parentFirst ? "the parent mended first" : "the child mended first");
        std::vector<std::string> good;
        for (const Breakage* breakage : both)
        {
            good.push_back(read(breakage->file));
            const size_t from = run.err().size();
            save(breakage->file, breakage->broken(good.back()));
            EXPECT_TRUE(says(breakage->said, from));
        }
        ASSERT_TRUE(run.waitFrames(3));
        const long twoMessages = noticePixels(run);

        const size_t from = run.err().size();
        const size_t first = parentFirst ? 0 : 1;
        save(both[first]->file, good[first]);
        EXPECT_TRUE(waitUntil(
            [&]
            {
                const long pixels = noticePixels(run);
                return pixels > 100 && pixels < twoMessages;
            },
            run.timeouts().frames))
            << "the mended script's message does not clear alone";
        save(both[1 - first]->file, good[1 - first]);
        EXPECT_TRUE(noticeGone());
        EXPECT_TRUE(comesToShow(started));
        EXPECT_EQ(run.err().substr(from), "");
    }
    quit();
}
} // namespace
