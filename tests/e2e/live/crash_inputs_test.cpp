// Scripts and shaders that the engine does not survive when it reads them as they are (a parameter of
// the wrong type, a script of imports only, blocks nested without end or left open around variables, an
// #include of no file, a #version of no number, an assembler program without its source), in the
// program's companion, at start and saved while the program runs: each is said at its line and the program
// runs on; and a save that the engine throws on as it loads it is undone.
#include "LiveTest.h"

#include "Wait.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
const char* const CRASH_FRAG = "#version 120\n"
                               "uniform float level;\n"
                               "uniform vec4 tint;\n"
                               "\n"
                               "void main()\n"
                               "{\n"
                               "    gl_FragColor = tint * level;\n"
                               "}\n";

// Line 6 gives the default level, line 19 the pass's own parameters.
std::string crashMaterial(const std::string& level, const std::string& passParameter = "")
{
    return "fragment_program Crash/FP glsl\n"
           "{\n"
           "    source Crash.frag\n"
           "    default_params\n"
           "    {\n"
           "        param_named level " +
           level +
           "\n"
           "        param_named tint float4 0 1 0 1\n"
           "    }\n"
           "}\n"
           "\n"
           "material Crash/M\n"
           "{\n"
           "    technique\n"
           "    {\n"
           "        pass\n"
           "        {\n"
           "            fragment_program_ref Crash/FP\n"
           "            {\n" +
           passParameter +
           "            }\n"
           "        }\n"
           "    }\n"
           "}\n";
}

std::string nested(int levels)
{
    std::string text = "material Crash/Deep\n";
    for (int level = 0; level < levels; ++level)
        text += "{\n";
    for (int level = 0; level < levels; ++level)
        text += "}\n";
    return text;
}

// An assembler program whose source is `source`, run by the material `material`.
std::string assemblerMaterial(const std::string& source, const std::string& material)
{
    return "vertex_program " + material + "VP asm\n{\n    source " + source +
           "\n    syntax arbvp1\n}\n\nmaterial " + material +
           "\n{\n    technique\n    {\n        pass\n        {\n            vertex_program_ref " + material +
           "VP\n            {\n            }\n        }\n    }\n}\n";
}

struct CrashInput
{
    const char* name;
    std::string material;
    std::string frag;
    const char* said;
    // Whether the save says it again once it is mended: a program's compile problem found at start is not
    // said again after its shader and script are mended and the shader is broken again.
    bool reportedOnTheSave = true;
    // More scripts beside it, by name.
    std::map<std::string, std::string> more = {};
};

void PrintTo(const CrashInput& input, std::ostream* os)
{
    *os << input.name;
}

const CrashInput CRASH_INPUTS[] = {
    {"an int for a float", crashMaterial("int 2"), CRASH_FRAG,
     "Crash.material: line 6: level is a float; the script gives an int\n"},
    {"an int4 for a vec4", crashMaterial("float 1", "                param_named tint int4 1 0 0 1\n"),
     CRASH_FRAG, "Crash.material: line 19: tint is a vec4; the script gives an int4\n"},
    {"more values than a float holds", crashMaterial("float4 1 1 1 1"), CRASH_FRAG,
     "Crash.material: line 6: level is a float; the script gives a float4\n"},
    {"a script of imports only", "import Foo/Bar from \"Live.material\"\n", CRASH_FRAG,
     "Crash.material: line 1: imports \"Foo/Bar\" from Live.material, which does not define it\n"},
    {"a script imported that only imports",
     "import * from \"CrashMid.material\"\n\n" +
         crashMaterial("float 1").substr(crashMaterial("float 1").find("material Crash/M")),
     CRASH_FRAG,
     "CrashMid.material: line 1: imports \"Foo/Bar\" from Live.material, which does not define it\n",
     true,
     {{"CrashMid.material", "import Foo/Bar from \"Live.material\"\n"}}},
    {"30000 nested blocks", nested(30000), CRASH_FRAG,
     "Crash.material: line 1002: blocks nest deeper than 1000 levels\n"},
    {"a block left open around a variable",
     "material Crash/Open\n{\n    technique\n    {\n        scheme $scheme\n    }\n", CRASH_FRAG,
     "Crash.material: line 2: this block is not closed, and the script uses $variables\n"},
    {"an include of no file", crashMaterial("float 1"), std::string(CRASH_FRAG).insert(13, "#include\n"),
     "Crash.frag: line 2: #include names no file between quotes or angle brackets\n", false},
    {"an include of an empty name", crashMaterial("float 1"),
     std::string(CRASH_FRAG).insert(13, "#include \"\"\n"),
     "Crash.frag: line 2: #include names no file between quotes or angle brackets\n", false},
    {"a version of no number", crashMaterial("float 1"), "#version",
     "Crash.frag: line 1: #version names no version\n", false},
    {"an assembler program without its source", assemblerMaterial("missing_vp.asm", "Crash/M"), CRASH_FRAG,
     "Crash.material: line 3: cannot find missing_vp.asm\n"},
};

std::string rowName(const ::testing::TestParamInfo<CrashInput>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class CrashInputs : public LiveTest, public ::testing::WithParamInterface<CrashInput>
{
protected:
    CrashInputs() : LiveTest("Tiskavar") {}

    void saveInput()
    {
        for (const auto& [name, text] : GetParam().more)
            writeFile(media() / name, text);
        writeFile(media() / "Crash.frag", GetParam().frag);
        writeFile(media() / "Crash.material", GetParam().material);
    }
};

// The companion, then a start, on the input; then, while the program runs, the input mended (its script
// and shader as they work) and saved again, another script saved after it, and its material selected.
TEST_P(CrashInputs, IsReportedAtItsLineAndEndsNothing)
{
    const CrashInput& input = GetParam();
    useLiveMaterial("Live/Shader");
    saveInput();
    EXPECT_TRUE(run.runCompanion({"--render", "shot.png"}).exitedWith(0)) << run.companionErr();
    EXPECT_TRUE(contains(run.companionErr(), input.said)) << run.companionErr();

    ASSERT_TRUE(startAccepted());
    EXPECT_TRUE(saysOnError(input.said)) << run.err();
    EXPECT_TRUE(shows(GREEN));

    writeFile(media() / "Crash.frag", CRASH_FRAG);
    writeFile(media() / "Crash.material", crashMaterial("float 1"));
    for (const auto& more : input.more)
        writeFile(media() / more.first, "// mended\n");
    EXPECT_TRUE(noticeGone()) << run.err();
    size_t from = run.err().size();
    saveInput();
    EXPECT_TRUE(!input.reportedOnTheSave || saysOnError(input.said, from)) << run.err().substr(from);
    EXPECT_TRUE(shows(GREEN));

    from = run.err().size();
    writeFile(media() / "Live.material", readFile(media() / "Live.material") + "// saved again\n");
    EXPECT_TRUE(waitUntil([&] { return contains(run.folder().read("Ogre.log"), "Reloaded Live.material"); },
                          run.timeouts().frames));
    EXPECT_TRUE(run.waitFrames(3));
    EXPECT_EQ(run.err().substr(from), "") << "another script's save fails after the input";

    run.folder().write("material.txt", "Crash/M");
    EXPECT_TRUE(run.waitFrames(10)) << "the input's material ends the program";
    quit();
}

INSTANTIATE_TEST_SUITE_P(Inputs, CrashInputs, ::testing::ValuesIn(CRASH_INPUTS), rowName);

class EngineThrows : public LiveTest
{
protected:
    EngineThrows() : LiveTest("Tiskavar") {}
};

const std::string RED_MATERIAL =
    unlitMaterial("Crash/M", "            texture_unit\n"
                             "            {\n"
                             "                colour_op_ex source1 src_manual src_current 1 0 0\n"
                             "            }\n");

// The assembler's source is in its folder's index from the start and gone from the disk when a script
// that runs it is saved, or a material that runs it is selected: the engine finds it, then throws as it
// opens it, loading the material.
TEST_F(EngineThrows, ASaveThatTheEngineThrowsOnIsUndoneAndReportedAndASelectionOfItKeepsThePicture)
{
    useLiveMaterial("Crash/M");
    writeFile(media() / "Crash.asm", "!!ARBvp1.0\nMOV result.position, vertex.position;\nEND\n");
    writeFile(media() / "Crash.material", RED_MATERIAL);
    writeFile(media() / "Other.material", assemblerMaterial("Crash.asm", "Crash/N"));
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(RED));
    fs::remove(media() / "Crash.asm");

    size_t from = run.err().size();
    writeFile(media() / "Crash.material", assemblerMaterial("Crash.asm", "Crash/M"));
    EXPECT_TRUE(saysOnError("Crash.material: not used, the engine fails on it: ", from)) << run.err();
    EXPECT_TRUE(run.waitFrames(5));
    EXPECT_TRUE(shows(RED)) << "the last good picture is gone";

    // Undone, the script defines what it defined before: selected again, it shows as before.
    run.folder().write("material.txt", "Crash/M\n");
    EXPECT_TRUE(run.waitFrames(5));
    EXPECT_TRUE(shows(RED));

    from = run.err().size();
    run.folder().write("material.txt", "Crash/N");
    EXPECT_TRUE(saysOnError("material.txt: \"Crash/N\" is not shown: ", from)) << run.err();
    EXPECT_TRUE(run.waitFrames(5));
    EXPECT_TRUE(shows(RED));
    quit();
}
} // namespace
