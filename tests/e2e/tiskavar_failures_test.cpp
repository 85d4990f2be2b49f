// Tiskavar with parts of its run folder missing: what it reports, how it ends, and what it still shows.
#include "TiskavarTest.h"

#include "Wait.h"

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
    ::testing::Values(MaterialCase{"UnknownMaterial", std::string("E2E/NoSuchMaterial\n"),
                                   "El material a usar es: E2E/NoSuchMaterial\n", "E2E/NoSuchMaterial"}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.what); });

// Without a selected material the head keeps its parts' own materials, which need no light, instead of the
// engine's default, which this unlit scene would draw black; a material selected later replaces them.
TEST_F(TiskavarTest, WithoutAMaterialTheHeadShowsItsOwnPartsUntilOneIsSelected)
{
    useTestMaterial("E2E/FlatRed");
    run.folder().remove("material.txt");
    ASSERT_TRUE(startAccepted());

    const Image scene = captureScene(run);
    EXPECT_GT(scene.count([](Rgb c) { return c != BLACK; }), scene.bounds().area() / 10)
        << "the head is black";
    EXPECT_EQ(scene.countNear(FLAT_RED), 0);

    run.folder().write("material.txt", "E2E/FlatRed");
    EXPECT_TRUE(waitUntil([&] { return captureScene(run).countNear(FLAT_RED) > scene.bounds().area() / 10; },
                          run.timeouts().frames))
        << "the selected material does not replace the head's own";
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}
