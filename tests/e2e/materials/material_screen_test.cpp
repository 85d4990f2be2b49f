// The library on screen: each program's default material against the engine's default, the water in
// motion, texture filtering (key T) and texture reloading (F5) on textured materials.
#include "ProgramTest.h"

#include "ImageFiles.h"
#include "MaterialLibrary.h"

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
// A pixel whose channels move by more than this has changed in a way that a viewer sees.
const int VISIBLE = 24;

// At least `share` of the pixels differ by more than `tolerance`.
::testing::AssertionResult differ(const Image& a, const Image& b, double share, int tolerance = VISIBLE)
{
    if (a.width() != b.width() || a.height() != b.height() || a.empty())
        return ::testing::AssertionFailure() << "pictures of different sizes";
    const long changed = a.countDifferent(b, tolerance);
    const long needed = static_cast<long>(share * a.width() * a.height());
    if (changed >= needed)
        return ::testing::AssertionSuccess() << changed << " pixels differ";
    return ::testing::AssertionFailure()
           << changed << " pixels differ by more than " << tolerance << ", not " << needed;
}

// The scene between the overlay's corners, once the first frames' work is done.
Image scene(DemoRun& run)
{
    run.waitFrames(3);
    return captureScene(run);
}

// One whole run of `program` showing `material`: its scene.
Image sceneWith(const std::string& program, const std::string& material)
{
    DemoRun run(fs::path(E2E_RUN_DIR) / program, program);
    run.folder().write("material.txt", material + "\n");
    run.startAccepted();
    Image picture = scene(run);
    run.pressKey(XK_Escape);
    run.waitForExit();
    return picture;
}

void keep(const Image& picture, const std::string& name)
{
    const fs::path path = fs::temp_directory_path() / name;
    savePng(picture, path.string());
    std::cout << "picture kept: " << path.string() << "\n";
}

class DefaultMaterialTest : public ::testing::TestWithParam<const char*>
{
};

// Unknown to the engine, a material name leaves an entity with the engine's default, "BaseWhite".
TEST_P(DefaultMaterialTest, DiffersClearlyFromTheEngineDefault)
{
    const std::string program = GetParam();
    const Image own = sceneWith(program, materials::defaultOf(program));
    const Image engineDefault = sceneWith(program, "BaseWhite");
    // Halvexa's quad fills about a thirtieth of the scene's part of the window.
    const ::testing::AssertionResult clear = differ(own, engineDefault, 0.02);
    EXPECT_TRUE(clear) << materials::defaultOf(program);
    if (!clear)
    {
        keep(own, program + "-default.png");
        keep(engineDefault, program + "-BaseWhite.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, DefaultMaterialTest, ::testing::ValuesIn(materials::PROGRAMS));

class BrelloqWaterTest : public ProgramTest
{
protected:
    BrelloqWaterTest() : ProgramTest("Brelloq") {}
};

TEST_F(BrelloqWaterTest, WaterMovesWithinASecond)
{
    run.folder().write("material.txt", materials::defaultOf("Brelloq") + "\n");
    ASSERT_TRUE(startAccepted());
    const Image before = scene(run);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Image after = scene(run);
    EXPECT_TRUE(differ(before, after, 0.05, 4));
}

class DunmirelFilteringTest : public ProgramTest
{
protected:
    DunmirelFilteringTest() : ProgramTest("Dunmirel") {}
};

// The floor runs from the camera's feet to the far horizon: every filtering shows on it differently.
TEST_F(DunmirelFilteringTest, EachStepOfTChangesTheTiledFloorAndFourStepsComeBack)
{
    run.folder().write("material.txt", "Demo/LitTiles\n");
    ASSERT_TRUE(startAccepted());
    std::vector<Image> steps{scene(run)};
    for (int press = 0; press < 4; ++press)
    {
        run.pressKey(XK_t);
        steps.push_back(scene(run));
    }
    const char* const names[] = {"bilinear", "trilinear", "anisotropic", "none", "bilinear"};
    // Most of the floor changes a little at every step; without filtering, the far tiles break up.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(differ(steps[i - 1], steps[i], 0.05, 0)) << names[i - 1] << " to " << names[i];
    EXPECT_TRUE(differ(steps[2], steps[3], 0.01, 8)) << "anisotropic to none";
    EXPECT_EQ(steps[4], steps[0]) << "back to bilinear";
    if (HasFailure())
        for (int i = 0; i < 4; ++i)
            savePng(steps[i], run.folder().file(std::string(names[i]) + ".png").string());
}

class HalvexaReloadTest : public ProgramTest
{
protected:
    HalvexaReloadTest() : ProgramTest("Halvexa") {}
};

// The generated media, copied into the run folder so that the test may change them; changed where live
// editing does not see it, so that only F5 shows the change.
TEST_F(HalvexaReloadTest, F5ShowsTheCheckerTextureAsChangedOnDisk)
{
    const fs::path media = run.folder().file("media");
    fs::copy(E2E_GENERATED_MEDIA_DIR, media);
    run.folder().removeResourceLocations([](const fs::path& p) { return p == E2E_GENERATED_MEDIA_DIR; });
    run.folder().addResourceLocation(media);
    run.folder().write("material.txt", "Demo/VertexColourChecker\n");
    ASSERT_TRUE(startAccepted());
    const Image checker = scene(run);

    savePng(Image(256, 256, Rgb{128, 128, 128}),
            unwatchedName(run.folder(), media / "demo_checker.png").string());
    EXPECT_EQ(scene(run), checker) << "changed before F5";
    run.pressKey(XK_F5);
    const Image plain = scene(run);

    const auto quad = checker.boundingBox(BLACK, 8);
    ASSERT_TRUE(quad);
    EXPECT_TRUE(differ(checker.crop(*quad), plain.crop(*quad), 0.1));
    EXPECT_EQ(plain.differenceBox(checker).value_or(Rect{}), *quad) << "changed outside the quad";
}
} // namespace
