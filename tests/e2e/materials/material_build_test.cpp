// Every material of the library on every program's scene: it loads, its programs compile and link, and
// the engine reports nothing about it, neither in its log nor on the program's standard error.
#include "ProgramTest.h"

#include "MaterialLibrary.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace
{
struct Case
{
    std::string program;
    std::string material;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.material << " on " << c.program;
}

std::vector<Case> everyPair()
{
    std::vector<Case> cases;
    for (const std::string& material : materials::library())
        for (const char* program : materials::PROGRAMS)
            cases.push_back({program, material});
    return cases;
}

std::string lines(const std::vector<std::string>& all)
{
    std::ostringstream text;
    for (const std::string& line : all)
        text << "\n  " << line;
    return text.str();
}

// Programs link when first drawn, so the check waits for frames drawn with the material.
const int FRAMES_DRAWN = 5;

class MaterialBuildTest : public ProgramTest, public ::testing::WithParamInterface<Case>
{
protected:
    MaterialBuildTest() : ProgramTest(GetParam().program) {}
};

TEST_P(MaterialBuildTest, BuildsWithoutAnEngineReport)
{
    run.folder().write("material.txt", GetParam().material + "\n");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(run.waitFrames(FRAMES_DRAWN));
    run.pressKey(XK_Escape);
    ASSERT_TRUE(exitsWith(0));

    EXPECT_EQ(run.out(), "El material a usar es: " + GetParam().material + "\n");
    EXPECT_EQ(lines(materials::logProblems(run.folder().read("Ogre.log"))), "");
    // The program's own word on a material that needs light where the scene has none is no engine report.
    std::string errors = run.err();
    const std::string dark =
        "Material \"" + GetParam().material + "\" needs light, but this scene has no light";
    if (const auto at = errors.find(dark); at != std::string::npos)
        errors.erase(at, errors.find('\n', at) + 1 - at);
    EXPECT_EQ(lines(materials::errorLines(errors)), "");
}

TEST(MaterialLibraryTest, EveryProgramsDefaultIsInTheLibrary)
{
    const std::vector<std::string> all = materials::library();
    for (const char* program : materials::PROGRAMS)
        EXPECT_NE(std::find(all.begin(), all.end(), materials::defaultOf(program)), all.end()) << program;
}

INSTANTIATE_TEST_SUITE_P(Library, MaterialBuildTest, ::testing::ValuesIn(everyPair()),
                         [](const ::testing::TestParamInfo<Case>& info)
                         {
                             std::string name = info.param.program + "_" + info.param.material;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
} // namespace
