// Tiskavar with parts of its run folder missing: what it reports, how it ends, and what it still shows.
#include "TiskavarTest.h"

#include <X11/keysym.h>

#include <filesystem>
#include <sstream>

using namespace e2e;
namespace fs = std::filesystem;

namespace
{
int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
} // namespace

TEST_F(TiskavarTest, NoResourceFileIsReportedBeforeAnyDialog)
{
    run.folder().remove("resources.cfg");
    run.start();

    const auto dialog = run.waitForDialog();
    EXPECT_EQ(dialog, std::nullopt) << "a dialog appeared";
    if (dialog)
        run.click(*dialog, demo::CANCEL_X, demo::CANCEL_Y);

    EXPECT_TRUE(exitsWith(1));
    EXPECT_EQ(occurrences(run.err(), FAILURE_REPORT), 1) << run.err();
    EXPECT_NE(run.err().find("resources.cfg", run.err().find(FAILURE_REPORT)), std::string::npos)
        << run.err();
    EXPECT_EQ(run.out(), "");
}

TEST_F(TiskavarTest, NoHeadMeshIsReportedAndEndsWithoutACrash)
{
    run.folder().removeResourceLocations([](const fs::path& location)
                                         { return fs::exists(location / "ogrehead.mesh"); });
    run.start();
    run.accept();

    EXPECT_TRUE(exitsWith(1));
    EXPECT_EQ(occurrences(run.err(), FAILURE_REPORT), 1) << run.err();
    EXPECT_NE(run.err().find("ogrehead.mesh", run.err().find(FAILURE_REPORT)), std::string::npos)
        << run.err();
}

// A material that cannot be had leaves the head in the engine's default material, which the unlit scene
// draws black on the black background: the head is seen to be built by the engine's report, on standard
// error, of the material that it could not give to the entity "Head".
struct MaterialCase
{
    const char* what;
    std::optional<std::string> materialFile; // nullopt: no material.txt
    std::string output;
    std::string material; // the name that stands in the engine's report
};

void PrintTo(const MaterialCase& c, std::ostream* os)
{
    *os << c.what;
}

class TiskavarMaterialTest : public TiskavarTest, public ::testing::WithParamInterface<MaterialCase>
{
};

TEST_P(TiskavarMaterialTest, HeadIsStillBuiltAndTheMaterialReported)
{
    const MaterialCase& c = GetParam();
    if (c.materialFile)
        run.folder().write("material.txt", *c.materialFile);
    else
        run.folder().remove("material.txt");
    ASSERT_TRUE(startAccepted());
    EXPECT_TRUE(run.waitFrames(5));

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), c.output);
    bool reported = false;
    std::istringstream errors(run.err());
    for (std::string line; std::getline(errors, line);)
        reported = reported || (line.find("'" + c.material + "'") != std::string::npos &&
                                line.find("'Head'") != std::string::npos);
    EXPECT_TRUE(reported) << run.err();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiskavarMaterialTest,
    ::testing::Values(MaterialCase{"NoFile", std::nullopt,
                                   "Imposible abrir el archivo!\nEl material a usar es: \n", ""},
                      MaterialCase{"UnknownMaterial", std::string("E2E/NoSuchMaterial\n"),
                                   "El material a usar es: E2E/NoSuchMaterial\n", "E2E/NoSuchMaterial"}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.what); });
