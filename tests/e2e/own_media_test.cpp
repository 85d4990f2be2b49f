// A user's own media beside the shipped ones: a file of theirs with a shipped name wins wherever they list
// it, and says so once; the names that the programs ship never meet a user's file by chance.
#include "ProgramTest.h"

#include "ImageFiles.h"

#include <X11/keysym.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
class OwnMediaTest : public ProgramTest
{
protected:
    OwnMediaTest() : ProgramTest("Halvexa") {}

    // A folder of the user's, listed first in resources.cfg.
    fs::path ownMedia()
    {
        const fs::path media = run.folder().file("own-media");
        fs::create_directories(media);
        run.folder().addResourceLocation(media);
        return media;
    }
};

// The middle of the window, where Halvexa's quad shows, once the program has started.
Image quadOf(DemoRun& run)
{
    run.startAccepted();
    const Image shot = run.capture();
    run.pressKey(XK_Escape);
    return shot.crop({shot.width() / 4, shot.height() / 4, shot.width() / 2, shot.height() / 2});
}

// The engine's own sample media have a "checker.png"; listed first, a picture of that name must not change
// Halvexa's default material.
TEST_F(OwnMediaTest, ATextureWithACommonNameLeavesTheDefaultMaterialAlone)
{
    DemoRun shipped(fs::path(E2E_RUN_DIR) / "Halvexa", "Halvexa");
    const Image expected = quadOf(shipped);
    savePng(Image(256, 256, Rgb{255, 255, 255}), (ownMedia() / "checker.png").string());

    EXPECT_EQ(quadOf(run).countDifferent(expected, 8), 0);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}

// The head's extent in the scene's part of the window, with the test's flat red on it.
Rect headIn(DemoRun& run)
{
    run.startAccepted();
    const Image scene = captureScene(run);
    run.pressKey(XK_Escape);
    return scene.boundingBox(BLACK).value_or(Rect{});
}

// The one line that says which of two locations serves a file.
std::string servedLine(const std::string& file, const std::string& used, const std::string& passedOver)
{
    return "\"" + file + "\" is in more than one resource location: using " + used + ", not " + passedOver +
           "\n";
}

// Where in resources.cfg a user adds a location of theirs, and how it is named there.
struct Placement
{
    const char* name;
    std::function<std::string(const std::string& cfg)> add;
    const char* location; // in the fixtures' folder
};

const Placement PLACEMENTS[] = {
    {"AppendedToTheSection",
     [](const std::string& cfg) { return cfg + "FileSystem=" E2E_FIXTURES_DIR "/small-head\n"; },
     E2E_FIXTURES_DIR "/small-head"},
    {"InASectionOfItsOwn",
     [](const std::string& cfg) { return "[Mine]\nFileSystem=" E2E_FIXTURES_DIR "/small-head\n" + cfg; },
     E2E_FIXTURES_DIR "/small-head"},
    {"AsAZip", [](const std::string& cfg) { return cfg + "Zip=" E2E_FIXTURES_DIR "/small-head.zip\n"; },
     E2E_FIXTURES_DIR "/small-head.zip"},
};

void PrintTo(const Placement& placement, std::ostream* os)
{
    *os << placement.name;
}

class OwnHeadTest : public ProgramTest, public ::testing::WithParamInterface<Placement>
{
protected:
    OwnHeadTest() : ProgramTest("Tiskavar") {}
};

TEST_P(OwnHeadTest, TheUsersHeadMeshWinsAndOneLineSaysSo)
{
    DemoRun shipped(fs::path(E2E_RUN_DIR) / "Tiskavar", "Tiskavar");
    shipped.folder().write("material.txt", "Demo/FlatFacets");
    const Rect shippedHead = headIn(shipped);
    ASSERT_GT(shippedHead.height, 0) << "no shipped head";

    run.folder().write("resources.cfg", GetParam().add(run.folder().read("resources.cfg")));
    run.folder().write("material.txt", "Demo/FlatFacets");
    const Rect ownHead = headIn(run);

    EXPECT_GT(ownHead.height, 0) << "no head";
    EXPECT_LT(ownHead.height, shippedHead.height * 3 / 4) << ownHead << " against " << shippedHead;
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), servedLine("ogrehead.mesh", GetParam().location, E2E_GENERATED_MEDIA_DIR));
}

INSTANTIATE_TEST_SUITE_P(Placements, OwnHeadTest, ::testing::ValuesIn(PLACEMENTS),
                         [](const ::testing::TestParamInfo<Placement>& info) { return info.param.name; });

// A picture of a shipped name in a section of the user's own replaces the shipped one in the shipped
// material that names it.
TEST_F(OwnMediaTest, TheUsersTextureOfAShippedNameWinsInTheShippedMaterial)
{
    DemoRun shipped(fs::path(E2E_RUN_DIR) / "Halvexa", "Halvexa");
    const Image expected = quadOf(shipped);
    const fs::path media = run.folder().file("own-media");
    fs::create_directories(media);
    savePng(Image(256, 256, Rgb{255, 255, 255}), (media / "demo_checker.png").string());
    run.folder().write("resources.cfg",
                       run.folder().read("resources.cfg") + "[Mine]\nFileSystem=" + media.string() + "\n");

    EXPECT_GT(quadOf(run).countDifferent(expected, 8), 0) << "the shipped texture shows";
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), servedLine("demo_checker.png", media.string(), E2E_GENERATED_MEDIA_DIR));
}

// A script of a shipped file name in the user's location is the one parsed: the shipped one, which
// defines the same material, is passed over instead of being reported as a duplicate.
TEST_F(OwnMediaTest, TheUsersScriptOfAShippedNameIsTheOneParsed)
{
    const fs::path media = run.folder().file("own-media");
    fs::create_directories(media);
    run.folder().write("own-media/ToonRim.material", "material Demo/ToonRim\n"
                                                     "{\n"
                                                     "    technique\n"
                                                     "    {\n"
                                                     "        pass\n"
                                                     "        {\n"
                                                     "            ambient 0 0 0\n"
                                                     "            diffuse 0 0 0\n"
                                                     "            emissive 1 0 0\n"
                                                     "        }\n"
                                                     "    }\n"
                                                     "}\n");
    run.folder().write("resources.cfg",
                       run.folder().read("resources.cfg") + "[Mine]\nFileSystem=" + media.string() + "\n");
    run.folder().write("material.txt", "Demo/ToonRim");
    ASSERT_TRUE(startAccepted());

    const Image scene = captureScene(run);
    EXPECT_GT(scene.countNear(FLAT_RED), 100 * 100) << "the shipped material shows";
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), servedLine("ToonRim.material", media.string(), E2E_SCRIPTS_DIR));
}
} // namespace
