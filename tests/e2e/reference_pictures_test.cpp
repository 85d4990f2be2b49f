// What the programs show, against the reference pictures in tests/e2e/references/: each program with
// its own material, each other material of the library on the head, the floor and the details panel
// through the steps of T, and the trays in the window's corners.
#include "ProgramTest.h"
#include "ReferencePicture.h"

#include "MaterialLibrary.h"

#include <X11/keysym.h>

#include <algorithm>

using namespace e2e;

namespace
{
// The window size of every picture: ogre.cfg's as shipped. The scene's part of the window is then clear of
// the overlay, whose frame statistics change from run to run.
::testing::AssertionResult shippedSize(const DemoRun& run)
{
    const Geometry window = run.x().geometry(run.window());
    if (window.width == 1024 && window.height == 768)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window is " << window.width << "x" << window.height
                                         << ", the references were made at 1024x768";
}

// The details panel in the top-right tray, with some of the black around it.
Image panel(const Image& window)
{
    return window.crop({window.width() - 230, 0, 230, 240});
}

// The first frames' texture uploads are over by then.
const int FRAMES_BEFORE_SHOT = 10;

// Text is drawn alike from run to run too; one changed digit changes about thirty pixels.
const Tolerance TEXT{16, 8};
// The filterings of T differ on the far floor by one to three levels in a channel in thousands of pixels.
const Tolerance FILTERED{2, 100};

struct Shot
{
    std::string program;
    std::string material;
};

std::string nameOf(const Shot& shot)
{
    return shot.program + "-" + shot.material.substr(shot.material.find('/') + 1);
}

// Names each case in test listings, which otherwise show the case's bytes.
void PrintTo(const Shot& shot, std::ostream* os)
{
    *os << shot.program << " " << shot.material;
}

// Each program with its default; the head, whose curved form shows most, with every other material.
std::vector<Shot> shots()
{
    std::vector<Shot> all;
    for (const char* program : materials::PROGRAMS)
        all.push_back({program, materials::defaultOf(program)});
    for (const std::string& material : materials::library())
        if (material != materials::defaultOf("Tiskavar"))
            all.push_back({"Tiskavar", material});
    return all;
}

class ReferencePictureTest : public ProgramTest, public ::testing::WithParamInterface<Shot>
{
protected:
    ReferencePictureTest() : ProgramTest(GetParam().program) {}
};

TEST_P(ReferencePictureTest, SceneMatches)
{
    run.folder().write("material.txt", GetParam().material + "\n");
    // The material follows the engine's clock: its picture is kept coarser.
    const bool moving = materials::movesWithTime(GetParam().material);
    const Tolerance tolerance = moving ? MOVING_TOLERANCE : SCENE_TOLERANCE;
    if (renewing())
    {
        // With the overlay, for the messages that the window shows over the scene ("... needs light").
        EXPECT_TRUE(
            matchesReference(keptScene(drawnByCompanion(run, true), moving), nameOf(GetParam()), tolerance));
        return;
    }
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shippedSize(run));
    ASSERT_TRUE(run.waitFrames(FRAMES_BEFORE_SHOT));
    EXPECT_TRUE(eventuallyMatchesReference([&] { return keptScene(run.capture(), moving); },
                                           nameOf(GetParam()), tolerance, run.timeouts().frames));
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

INSTANTIATE_TEST_SUITE_P(Library, ReferencePictureTest, ::testing::ValuesIn(shots()),
                         [](const ::testing::TestParamInfo<Shot>& info)
                         {
                             std::string name = nameOf(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

class DunmirelReferencePictureTest : public ProgramTest
{
protected:
    DunmirelReferencePictureTest() : ProgramTest("Dunmirel") {}

    // The far floor below the horizon, where the tiles shrink and every filtering shows differently; at
    // full size, since the steps differ by a little in many pixels.
    static Image farFloor(const Image& window)
    {
        return window.crop({window.width() / 2 - 128, window.height() / 2 + 64, 256, 160});
    }
};

// The panel shows the camera's place and turn, and each press of T the next filtering by name and on
// the floor, in the order Trilinear, Anisotropic, None and back to Bilinear.
TEST_F(DunmirelReferencePictureTest, TStepsTheFilteringInItsOrderInThePanelAndOnTheFloor)
{
    run.folder().write("material.txt", "Demo/LitTiles\n");
    const char* const steps[] = {"Bilinear", "Trilinear", "Anisotropic", "None", "Bilinear"};
    if (renewing())
    {
        for (const char* step : steps)
        {
            const Image window = drawnByCompanion(run, true, step);
            EXPECT_TRUE(matchesReference(panel(window), std::string("DetailsPanel-") + step, TEXT));
            EXPECT_TRUE(matchesReference(farFloor(window), std::string("Dunmirel-Floor-") + step, FILTERED));
        }
        return;
    }
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shippedSize(run));
    run.pressKey(XK_g);
    ASSERT_TRUE(eventuallyMatchesReference([&] { return panel(run.capture()); }, "DetailsPanel-Bilinear",
                                           TEXT, run.timeouts().frames))
        << "G shows no panel, or not the expected one";
    for (int press = 0; press < 5; ++press)
    {
        if (press > 0)
            run.pressKey(XK_t);
        ASSERT_TRUE(run.waitFrames(3));
        const Image window = run.capture();
        EXPECT_TRUE(matchesReference(panel(window), std::string("DetailsPanel-") + steps[press], TEXT))
            << "after " << press << " presses of T";
        EXPECT_TRUE(
            matchesReference(farFloor(window), std::string("Dunmirel-Floor-") + steps[press], FILTERED))
            << "after " << press << " presses of T";
    }
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

// The trays are laid on the window from one texture that holds them all; each must come from its own
// part of it, with the details panel hidden and shown, since showing it changes which part is whose.
class HalvexaOverlayReferencePictureTest : public ProgramTest
{
protected:
    HalvexaOverlayReferencePictureTest() : ProgramTest("Halvexa") {}

    // Halvexa's corners are black: the trays show over nothing that changes.
    static Image logo(const Image& window)
    {
        return window.crop({window.width() - 144, window.height() - 69, 144, 69});
    }
    // The frame statistics' names, left of their values, which change from run to run.
    static Image statisticsNames(const Image& window)
    {
        return window.crop({0, window.height() - 128, 112, 128});
    }
};

TEST_F(HalvexaOverlayReferencePictureTest, EveryTrayStaysInItsCornerAsThePanelIsShownHiddenAndShownAgain)
{
    if (renewing())
    {
        const Image window = drawnByCompanion(run, true);
        EXPECT_TRUE(matchesReference(logo(window), "Overlay-Logo", TEXT));
        EXPECT_TRUE(matchesReference(statisticsNames(window), "Overlay-StatisticsNames", TEXT));
        EXPECT_TRUE(matchesReference(panel(window), "Overlay-HalvexaPanel", TEXT));
        return;
    }
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shippedSize(run));
    ASSERT_TRUE(eventuallyMatchesReference([&] { return logo(run.capture()); }, "Overlay-Logo", TEXT,
                                           run.timeouts().frames));
    EXPECT_TRUE(matchesReference(statisticsNames(run.capture()), "Overlay-StatisticsNames", TEXT));
    // Shown, hidden and shown again: the panel is the same (the camera stays still), but while it was
    // hidden the other trays took its part of the texture.
    const struct
    {
        const char* when;
        bool panelShown;
    } steps[] = {{"first shown", true}, {"hidden", false}, {"shown again", true}};
    for (const auto& [when, panelShown] : steps)
    {
        run.pressKey(XK_g);
        ASSERT_TRUE(run.waitFrames(3));
        const Image window = run.capture();
        EXPECT_TRUE(matchesReference(logo(window), "Overlay-Logo", TEXT))
            << "with the details panel " << when;
        EXPECT_TRUE(matchesReference(statisticsNames(window), "Overlay-StatisticsNames", TEXT))
            << "with the details panel " << when;
        if (panelShown)
        {
            EXPECT_TRUE(matchesReference(panel(window), "Overlay-HalvexaPanel", TEXT))
                << "with the details panel " << when;
        }
    }
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}
} // namespace
