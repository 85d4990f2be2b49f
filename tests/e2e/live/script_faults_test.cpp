// Editing live, the scripts and the selection file where a reload once differed from a fresh start: a
// script edited while a shader that it runs is broken, an import cycle mended in the other file, a
// material renamed and named back, material.txt emptied or deleted, and a start whose scripts are read
// in either order. Each is checked while broken (the program runs, says what is broken under the file and
// line, and keeps its last good picture) and once mended: Tiskavar's head then shows what its companion
// draws afresh from the same files.
#include "LiveTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
const char* const MEDIA = "scripts-media";

const Rgb WHITE{255, 255, 255};

fs::path mediaOf(const RunFolder& folder)
{
    return folder.file(MEDIA);
}

void edit(const RunFolder& folder, const std::string& script, const std::string& from, const std::string& to)
{
    const fs::path file = mediaOf(folder) / script;
    writeFile(file, replaced(readFile(file), from, to));
}

// The scripts' fixture, its texture all white so that a tint shows as it is, with Scripts/Green selected.
void useScripts(RunFolder& folder)
{
    fs::copy(SCRIPTS_MEDIA_DIR, mediaOf(folder));
    savePng(Image(16, 16, WHITE), (mediaOf(folder) / "scripts_checker.png").string());
    folder.addResourceLocation(mediaOf(folder));
    folder.write("material.txt", "Scripts/Green");
}

// The program's script and the script that runs its program in locations of their own, the one that
// runs it read first or last: the locations are read in the order that resources.cfg lists them.
void useOrder(RunFolder& folder, bool runnerFirst)
{
    fs::copy(ORDER_MEDIA_DIR, folder.file("order-media"), fs::copy_options::recursive);
    const fs::path runner = folder.file("order-media/users");
    const fs::path program = folder.file("order-media/programs");
    // Each location added is listed before those added earlier.
    folder.addResourceLocation(runnerFirst ? program : runner);
    folder.addResourceLocation(runnerFirst ? runner : program);
    folder.write("material.txt", "Order/Shade");
}

// A material of one technique and one pass, which `pass` fills.
std::string material(const std::string& name, const std::string& pass)
{
    return "material " + name + "\n{\n    technique\n    {\n        pass\n        {\n" + pass +
           "        }\n    }\n}\n";
}

// Yellow, unlit.
const std::string ADDED =
    "\n" + material("Scripts/Added", "            lighting off\n"
                                     "            texture_unit\n"
                                     "            {\n"
                                     "                colour_op_ex source1 src_manual src_current 1 1 0\n"
                                     "            }\n");
const std::string ROUND = material("Scripts/Round", "");
const std::string RING = "import * from \"Round.material\"\n\n" + material("Scripts/Ring", "");

// What a row checks while its files are broken.
enum class WhileBroken
{
    // Reported, the last good picture kept.
    ReportedKeepingThePicture,
    // Reported, the picture as the files now make it.
    Reported,
    // Nothing said, the last good picture kept.
    QuietKeepingThePicture,
    // Nothing said, the picture as the companion draws the files afresh.
    QuietAsAFreshDrawing,
};

struct Fault
{
    const char* name;
    // More than the scripts' fixture at start; null for none.
    void (*setup)(RunFolder& folder);
    // What the head shows at start.
    Rgb startShows;
    // Null for a row whose start is all it checks.
    void (*breakFiles)(RunFolder& folder) = nullptr;
    WhileBroken whileBroken = WhileBroken::Reported;
    // The line that standard error gets, for a row that is said.
    std::string says = {};
    // Another save while the files are broken, which must be used, and the colour that it shows.
    void (*alsoSaved)(RunFolder& folder) = nullptr;
    Rgb alsoShows = {};
    void (*mend)(RunFolder& folder) = nullptr;
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
}

const Fault FAULTS[] = {
    {"AScriptSavedWhileAShaderThatItRunsIsBrokenIsUsed", nullptr, GREEN,
     [](RunFolder& folder)
     { edit(folder, "ScriptsTint.frag", "texture2D(map, uv);", "texture2D(map, uv) +;"); },
     WhileBroken::ReportedKeepingThePicture, "ScriptsTint.frag: line 8: syntax error",
     [](RunFolder& folder)
     {
         writeFile(mediaOf(folder) / "Shades.material",
                   readFile(mediaOf(folder) / "Shades.material") + ADDED);
         folder.write("material.txt", "Scripts/Added");
     },
     YELLOW,
     [](RunFolder& folder)
     { edit(folder, "ScriptsTint.frag", "texture2D(map, uv) +;", "texture2D(map, uv);"); }},
    {"AnImportCycleFixedInTheOtherFileClearsItsMessage",
     [](RunFolder& folder)
     {
         writeFile(mediaOf(folder) / "Ring.material", RING);
         writeFile(mediaOf(folder) / "Round.material", ROUND);
     },
     GREEN,
     [](RunFolder& folder)
     { writeFile(mediaOf(folder) / "Round.material", "import * from \"Ring.material\"\n" + ROUND); },
     WhileBroken::ReportedKeepingThePicture,
     "Round.material: line 1: imports itself through Ring.material",
     nullptr,
     {},
     [](RunFolder& folder) { edit(folder, "Ring.material", "import", "// import"); }},
    {"AMaterialRenamedAndNamedBackShowsOnEveryPartOfTheHead",
     nullptr,
     GREEN,
     [](RunFolder& folder) { edit(folder, "Shades.material", "Scripts/Green :", "Scripts/Greened :"); },
     WhileBroken::Reported,
     "material.txt: no material named \"Scripts/Green\"; did you mean \"Scripts/Greened\"?",
     nullptr,
     {},
     [](RunFolder& folder) { edit(folder, "Shades.material", "Scripts/Greened :", "Scripts/Green :"); }},
    {"MaterialTxtEmptiedShowsTheHeadsOwnMaterials",
     nullptr,
     GREEN,
     [](RunFolder& folder) { folder.write("material.txt", ""); },
     WhileBroken::QuietAsAFreshDrawing,
     "",
     nullptr,
     {},
     [](RunFolder& folder) { folder.write("material.txt", "Scripts/Green"); }},
    {"MaterialTxtDeletedChangesNothingUntilWrittenAgain",
     nullptr,
     GREEN,
     [](RunFolder& folder) { folder.remove("material.txt"); },
     WhileBroken::QuietKeepingThePicture,
     "",
     nullptr,
     {},
     [](RunFolder& folder) { folder.write("material.txt", "Scripts/Tinted"); }},
    {"AScriptRunningAProgramOfAnotherScriptReadFirstStartsWell",
     [](RunFolder& folder) { useOrder(folder, true); }, MAGENTA},
    {"AScriptRunningAProgramOfAnotherScriptReadLastStartsWell",
     [](RunFolder& folder) { useOrder(folder, false); }, MAGENTA},
};

class ScriptFaults : public LiveTest, public ::testing::WithParamInterface<Fault>
{
protected:
    ScriptFaults() : LiveTest("Tiskavar") {}

    // What the companion draws from the run's files now, at the window's size. It draws on an X server of
    // its own, from a run folder of its own that names the same files: a companion that draws on the
    // program's server has left the program's scene black in some runs, where the two compiled the same
    // shader for the first time.
    Image drawnAfresh()
    {
        DemoRun drawing(fs::path(E2E_RUN_DIR) / "Tiskavar", "Tiskavar");
        for (const char* name : {"resources.cfg", "material.txt"})
        {
            drawing.folder().remove(name);
            if (fs::exists(run.folder().file(name)))
                fs::copy_file(run.folder().file(name), drawing.folder().file(name));
        }
        return LiveTest::drawnAfresh(drawing);
    }

    // Whether the saves made so far have been applied. A save that is still open waits for its file to be
    // quiet, as long as any save before it waits or longer, and is applied in the same frame or a later one.
    bool appliedEarlierSaves()
    {
        const auto reloads = [&]
        { return occurrences(run.folder().read("Ogre.log"), "Reloaded Palette.material"); };
        const size_t before = reloads();
        std::ofstream stillOpen(mediaOf(run.folder()) / "Palette.material", std::ios::app);
        stillOpen << "// saved again\n" << std::flush;
        return waitUntil([&] { return reloads() > before; }, run.timeouts().frames);
    }

    // Broken: the program runs on and says what the row says, or nothing, with the picture that it keeps.
    void expectBroken(const Fault& fault, const Image& before)
    {
        const size_t from = run.err().size();
        fault.breakFiles(run.folder());
        const bool said = fault.whileBroken == WhileBroken::ReportedKeepingThePicture ||
                          fault.whileBroken == WhileBroken::Reported;
        if (said)
        {
            EXPECT_TRUE(saysOnError(fault.says, from)) << run.err().substr(from);
            EXPECT_TRUE(noticeShown());
        }
        EXPECT_TRUE(run.waitFrames(10)) << "the broken files end the program";
        if (!said)
        {
            EXPECT_TRUE(appliedEarlierSaves());
            EXPECT_EQ(run.err().substr(from), "");
            EXPECT_EQ(noticePixels(run), 0);
        }
        if (fault.whileBroken == WhileBroken::ReportedKeepingThePicture ||
            fault.whileBroken == WhileBroken::QuietKeepingThePicture)
        {
            EXPECT_TRUE(comesToShow(before)) << "the last good picture does not stay";
        }
        if (fault.whileBroken == WhileBroken::QuietAsAFreshDrawing)
        {
            EXPECT_TRUE(comesToShow(drawnAfresh())) << "the files do not show as a fresh drawing does";
        }
    }

    // Another save while broken: used, and nothing more said of it.
    void expectAlsoSaved(const Fault& fault)
    {
        const size_t from = run.err().size();
        fault.alsoSaved(run.folder());
        EXPECT_TRUE(shows(fault.alsoShows)) << "the save is not used while the other file is broken";
        EXPECT_TRUE(run.waitFrames(3));
        EXPECT_EQ(run.err().substr(from), "");
    }
};

TEST_P(ScriptFaults, IsReportedWhileBrokenAndOnceFixedShowsAFreshDrawing)
{
    const Fault& fault = GetParam();
    useScripts(run.folder());
    if (fault.setup)
        fault.setup(run.folder());
    ASSERT_TRUE(startAccepted());
    EXPECT_TRUE(shows(fault.startShows));
    const Image before = run.settled(comparedArea(run.capture()));
    EXPECT_EQ(run.err(), "");
    if (fault.breakFiles)
    {
        expectBroken(fault, before);
        if (fault.alsoSaved)
            expectAlsoSaved(fault);
        const std::string said = run.err();
        fault.mend(run.folder());
        EXPECT_TRUE(noticeGone()) << run.err();
        EXPECT_TRUE(run.waitFrames(5));
        EXPECT_EQ(run.err(), said) << "a mended file is said";
    }
    EXPECT_TRUE(comesToShow(drawnAfresh())) << "the files do not show as a fresh drawing does";
    quit();
}

INSTANTIATE_TEST_SUITE_P(Faults, ScriptFaults, ::testing::ValuesIn(FAULTS),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
