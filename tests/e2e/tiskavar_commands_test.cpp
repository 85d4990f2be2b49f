// Tiskavar's command keys, each seen in the window or in the files it writes.
#include "TiskavarTest.h"

#include "ImageFiles.h"

#include <X11/keysym.h>

#include <regex>

using namespace e2e;

namespace
{
Image corner(DemoRun& run)
{
    const Image shot = run.capture();
    return shot.crop(regions::topRight(shot));
}

// The logo's corner, which shows nothing that changes while the program runs.
Image logo(DemoRun& run)
{
    const Image shot = run.capture();
    return shot.crop({shot.width() * 3 / 4, shot.height() * 3 / 4, shot.width() / 4, shot.height() / 4});
}

int statisticsHeight(DemoRun& run)
{
    const Image shot = run.capture();
    const auto statistics = shot.crop(regions::bottomLeft(shot)).boundingBox(BLACK);
    return statistics ? statistics->height : 0;
}

// Presses `key` `times` times and returns the panel's corner after each press.
std::vector<Image> cornerAfterEach(DemoRun& run, KeySym key, int times)
{
    std::vector<Image> shots;
    for (int i = 0; i < times; ++i)
    {
        run.pressKey(key);
        shots.push_back(corner(run));
    }
    return shots;
}
} // namespace

TEST_F(TiskavarTest, GShowsThePanelWhoseRowsTAndRStepAndFTogglesTheStatistics)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    EXPECT_EQ(corner(run).boundingBox(BLACK), std::nullopt) << "the panel shows before G";

    run.pressKey(XK_g);
    const Image bilinear = corner(run);
    const auto panel = bilinear.boundingBox(BLACK);
    ASSERT_TRUE(panel) << "G shows no panel";

    // T: Trilinear, Anisotropic, None, Bilinear; only the "Filtering" row near the panel's bottom changes.
    const std::vector<Image> filtering = cornerAfterEach(run, XK_t, 4);
    const auto filteringRow = bilinear.differenceBox(filtering[0]);
    ASSERT_TRUE(filteringRow) << "T changes nothing in the panel";
    EXPECT_GT(filteringRow->y, panel->y + panel->height * 3 / 4) << *filteringRow;
    EXPECT_NE(filtering[1], filtering[0]);
    EXPECT_NE(filtering[2], filtering[1]);
    EXPECT_NE(filtering[2], bilinear);
    EXPECT_EQ(filtering[3], bilinear);

    // R: wireframe, points, solid again, in the scene only: the overlay stays solid, so in the panel only
    // the "Poly Mode" row at its bottom changes, and the logo not at all.
    const Image solid = captureScene(run);
    const Image solidLogo = logo(run);
    std::vector<Image> modes;
    std::vector<Image> polyRows;
    for (int i = 0; i < 3; ++i)
    {
        run.pressKey(XK_r);
        modes.push_back(captureScene(run));
        polyRows.push_back(corner(run));
        EXPECT_EQ(logo(run), solidLogo) << "the logo changes with polygon mode " << i + 1;
    }
    const long solidPixels = solid.countNear(FLAT_RED);
    const long wirePixels = modes[0].countNear(FLAT_RED);
    const long pointPixels = modes[1].countNear(FLAT_RED);
    EXPECT_GT(wirePixels, 0);
    EXPECT_LT(wirePixels, solidPixels);
    EXPECT_GT(pointPixels, 0);
    EXPECT_LT(pointPixels, wirePixels);
    EXPECT_EQ(modes[2], solid);
    for (int i = 0; i < 2; ++i)
    {
        const auto polyRow = bilinear.differenceBox(polyRows[i]);
        ASSERT_TRUE(polyRow) << "R changes nothing in the panel";
        EXPECT_GT(polyRow->y, panel->y + panel->height * 3 / 4) << *polyRow;
    }
    EXPECT_NE(polyRows[1], polyRows[0]);
    EXPECT_EQ(polyRows[2], bilinear);

    // T while the panel is hidden still steps its row, which G shows next time.
    run.pressKey(XK_g);
    EXPECT_EQ(corner(run).boundingBox(BLACK), std::nullopt) << "a second G leaves the panel";
    run.pressKey(XK_t);
    run.pressKey(XK_g);
    EXPECT_EQ(corner(run), filtering[0]) << "the panel does not show Trilinear";

    const int shown = statisticsHeight(run);
    run.pressKey(XK_f);
    const int toggled = statisticsHeight(run);
    run.pressKey(XK_f);
    EXPECT_GT(toggled, 0);
    EXPECT_NE(toggled, shown);
    EXPECT_EQ(statisticsHeight(run), shown);

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarTest, PrintScreenWritesAJpegOfTheWindowsSize)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    const Geometry window = run.x().geometry(run.window());

    run.pressKey(XK_Print);

    const std::vector<std::string> shots = writtenScreenshots(run, 1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(std::regex_match(shots[0], std::regex("screenshot.*[0-9].*\\.jpg"))) << shots[0];
    EXPECT_EQ(jpegSize(run.folder().file(shots[0]).string()), std::make_pair(window.width, window.height));

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

TEST_F(TiskavarTest, F5ShowsATextureChangedOnDiskAndSurvivesABrokenOne)
{
    const Rgb blue{0, 0, 255};
    const Rgb yellow{255, 255, 0};
    const std::string texture = run.folder().file(std::string(TEST_MEDIA) + "/e2e_reload.png").string();
    useTestMaterial("E2E/Reloadable");
    savePng(Image(16, 16, blue), texture);
    ASSERT_TRUE(startAccepted());
    ASSERT_GT(captureScene(run).countNear(blue), 0) << "the texture does not show";

    savePng(Image(16, 16, yellow), texture);
    run.pressKey(XK_F5);

    const Image reloaded = captureScene(run);
    EXPECT_GT(reloaded.countNear(yellow), 0);
    EXPECT_EQ(reloaded.countNear(blue), 0);

    const std::string errorsBefore = run.err();
    run.folder().write(std::string(TEST_MEDIA) + "/e2e_reload.png", "not a picture");
    run.pressKey(XK_F5);
    EXPECT_TRUE(run.waitFrames(5)) << "a broken texture ends the session";
    const std::string reported = run.err().substr(errorsBefore.size());
    EXPECT_NE(reported.find("e2e_reload.png"), std::string::npos) << reported;

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}
