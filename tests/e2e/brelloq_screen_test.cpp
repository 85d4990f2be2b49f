// Brelloq on screen: the water plane below the horizon, lit by the dim yellow light over grey ambient.
#include "ProgramTest.h"
#include "ScenePicture.h"

#include <X11/keysym.h>

#include <cmath>

using namespace e2e;

namespace
{
const double EYE[3] = {0, 100, 0};

class BrelloqTest : public ProgramTest
{
protected:
    BrelloqTest() : ProgramTest("Brelloq") {}

    // The rows of the window: black above the plane's far edge, 750 units ahead and 110 below the
    // camera, and the plane from there down; returns the plane's middle part.
    Rect expectPlaneBelowTheHorizon(const Image& shot) const
    {
        const int w = shot.width(), h = shot.height();
        const int horizon = static_cast<int>(std::lround(project(EYE, 0, -10, -750, w, h).y));
        const Rect sky{0, 0, w, horizon - 2};
        EXPECT_EQ(shot.crop(sky).boundingBox(BLACK, 8), std::nullopt) << "above the horizon";
        // Full width just below the horizon; lower down, the overlay takes the corners.
        const Rect belowHorizon{0, horizon + 2, w, 20};
        EXPECT_EQ(shot.crop(belowHorizon).countNear(BLACK, 8), 0) << belowHorizon;
        const Rect middle{w / 4, horizon + 2, w / 2, h - horizon - 2};
        EXPECT_EQ(shot.crop(middle).countNear(BLACK, 8), 0) << middle;
        return middle;
    }
};

TEST_F(BrelloqTest, PlaneFillsTheViewBelowTheHorizonUnderTheYellowLight)
{
    ASSERT_TRUE(startAccepted());
    const Image shot = run.capture();

    const MeanColour water = meanColour(shot, expectPlaneBelowTheHorizon(shot));
    // The water mirrors the blue sky and shows its blue-green depth: blue leads, red trails.
    EXPECT_GT(water.b, water.r + 5) << water;
    EXPECT_GT(water.g, water.r + 5) << water;
    EXPECT_LT(water.brightness(), 200) << water;

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), "El material a usar es: Demo/SunlitWater\n");
}

// The engine's default material is white and matte: each pixel shows the grey ambient, 0.5, plus the
// light's (0.25, 0.25, 0) at 45 degrees to the plane's normal.
TEST_F(BrelloqTest, MissingMaterialFileShowsThePlaneInTheLightsExactColour)
{
    run.folder().remove("material.txt");
    ASSERT_TRUE(startAccepted());
    const Image shot = run.capture();

    const Rect middle = expectPlaneBelowTheHorizon(shot);
    const double lit = 255 * (0.5 + 0.25 * std::cos(M_PI / 4));
    const Rgb expected{static_cast<std::uint8_t>(std::lround(lit)),
                       static_cast<std::uint8_t>(std::lround(lit)), 128};
    EXPECT_EQ(shot.crop(middle).countNear(expected, 2), middle.area())
        << "expected " << expected << ", centre " << shot.at(middle.centreX(), middle.centreY());

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), "Imposible abrir el archivo!\nEl material a usar es: \n");
}
} // namespace
