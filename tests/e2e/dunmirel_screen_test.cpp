// Dunmirel on screen: the floor with two pools of yellow light and a marker at each light; a run without
// material.txt, and one without "sphere.mesh".
#include "ProgramTest.h"
#include "ScenePicture.h"

#include <X11/keysym.h>

#include <cmath>

using namespace e2e;

namespace
{
const double EYE[3] = {0, 100, 450};
const double LIGHT_X = 150;
const double LIGHT_Y = 100;
const double FLOOR_Y = -10;

class DunmirelTest : public ProgramTest
{
protected:
    DunmirelTest() : ProgramTest("Dunmirel") {}

    // Each light's marker: a small blob, alone against the black above the floor's far edge.
    void expectMarkers(const Image& shot) const
    {
        for (const double x : {-LIGHT_X, LIGHT_X})
        {
            const WindowPoint light = project(EYE, x, LIGHT_Y, 0, shot.width(), shot.height());
            const Rect search = around(light, 20);
            const auto marker = shot.crop(search).boundingBox(BLACK, 8);
            ASSERT_TRUE(marker) << "no marker at x = " << x;
            EXPECT_NEAR(search.x + marker->centreX(), light.x, 3) << *marker;
            EXPECT_NEAR(search.y + marker->centreY(), light.y, 3) << *marker;
            EXPECT_LE(marker->width, 16) << *marker;
        }
        const double leftLight = project(EYE, -LIGHT_X, LIGHT_Y, 0, shot.width(), shot.height()).x;
        const int from = static_cast<int>(leftLight) + 20;
        const Rect horizon{from, shot.height() / 2 - 2, shot.width() - 2 * from, 5};
        EXPECT_EQ(shot.crop(horizon).boundingBox(BLACK, 8), std::nullopt)
            << "something else at the lights' height";
    }
};

TEST_F(DunmirelTest, FloorUnderTwoPoolsOfYellowLightWithAMarkerAtEachLight)
{
    ASSERT_TRUE(startAccepted());
    const Image shot = run.capture();
    const int w = shot.width(), h = shot.height();

    expectMarkers(shot);

    // The pools lie on the floor straight under the lights; the frame statistics sit just outside the
    // left pool's centre, so each pool is sampled a little toward the middle.
    const WindowPoint under = project(EYE, LIGHT_X, FLOOR_Y, 0, w, h);
    const MeanColour left = meanColour(shot, around({w - under.x + 12, under.y}, 10));
    const MeanColour right = meanColour(shot, around({under.x - 12, under.y}, 10));
    const MeanColour middle = meanColour(shot, around({w / 2.0, under.y}, 10));
    for (const MeanColour& pool : {left, right})
    {
        EXPECT_GT(pool.yellow(), 50) << pool;
        EXPECT_GT(pool.brightness(), middle.brightness() * 1.15) << pool << " against " << middle;
    }
    EXPECT_NEAR(left.brightness(), right.brightness(), right.brightness() * 0.1) << left << " and " << right;

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), "El material a usar es: Demo/LitTiles\n");
}

TEST_F(DunmirelTest, MissingMaterialFileStillBuildsTheScene)
{
    run.folder().remove("material.txt");
    ASSERT_TRUE(startAccepted());
    const Image shot = run.capture();

    expectMarkers(shot);
    // The floor, in the engine's default material, lit.
    const double farEdge = project(EYE, 0, FLOOR_Y, -750, shot.width(), shot.height()).y;
    const Rect floor{shot.width() / 4, static_cast<int>(std::ceil(farEdge)) + 2, shot.width() / 2, 40};
    EXPECT_EQ(shot.crop(floor).countNear(BLACK, 8), 0) << "floor " << floor;

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), "Imposible abrir el archivo!\nEl material a usar es: \n");
}

TEST_F(DunmirelTest, MissingSphereMeshIsReportedAndEndsTheProgram)
{
    // The generated media are the one location that holds the sphere.
    run.folder().removeResourceLocations([](const std::filesystem::path& location)
                                         { return std::filesystem::exists(location / "sphere.mesh"); });
    run.start();
    run.accept();

    EXPECT_TRUE(exitsWith(1));
    EXPECT_TRUE(contains(run.err(), FAILURE_REPORT)) << run.err();
    EXPECT_TRUE(contains(run.err(), "sphere.mesh")) << run.err();
}
} // namespace
