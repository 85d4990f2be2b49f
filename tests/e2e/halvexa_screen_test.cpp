// Halvexa on screen: the quad face-on at the centre, its corners' colours, and a run without material.txt.
#include "ProgramTest.h"
#include "ScenePicture.h"

#include <X11/keysym.h>

using namespace e2e;

namespace
{
const double EYE[3] = {0, 0, 80};

class HalvexaTest : public ProgramTest
{
protected:
    HalvexaTest() : ProgramTest("Halvexa") {}
};

TEST_F(HalvexaTest, QuadFaceOnAtTheCentreWithItsCornerColoursInPlace)
{
    ASSERT_TRUE(startAccepted());
    const Image shot = run.capture();
    const int w = shot.width(), h = shot.height();

    // The overlay keeps to the corners: the middle of the window shows the scene only.
    const Rect middle{w / 4, h / 4, w / 2, h / 2};
    const auto drawn = shot.crop(middle).boundingBox(BLACK, 8);
    ASSERT_TRUE(drawn) << "no quad";
    const Rect quad{drawn->x + middle.x, drawn->y + middle.y, drawn->width, drawn->height};
    const WindowPoint topLeft = project(EYE, -5, 5, 0, w, h);
    const WindowPoint bottomRight = project(EYE, 5, -5, 0, w, h);
    EXPECT_NEAR(quad.x, topLeft.x, 2) << quad;
    EXPECT_NEAR(quad.y, topLeft.y, 2) << quad;
    EXPECT_NEAR(quad.right(), bottomRight.x, 2) << quad;
    EXPECT_NEAR(quad.bottom(), bottomRight.y, 2) << quad;

    // The default material shows the vertex colours, darkened on every other checker cell.
    struct Corner
    {
        const char* where;
        int x, y;
        bool red, green, blue;
    };
    const int in = 4;
    const Corner corners[] = {
        {"top-left", quad.x + in, quad.y + in, false, false, true},
        {"top-right", quad.right() - 1 - in, quad.y + in, true, false, false},
        {"bottom-left", quad.x + in, quad.bottom() - 1 - in, false, true, false},
        {"bottom-right", quad.right() - 1 - in, quad.bottom() - 1 - in, true, true, true},
    };
    for (const Corner& corner : corners)
    {
        const Rgb c = shot.at(corner.x, corner.y);
        const auto lit = [](int channel, bool on) { return on ? channel > 110 : channel < 50; };
        EXPECT_TRUE(lit(c.r, corner.red) && lit(c.g, corner.green) && lit(c.b, corner.blue))
            << corner.where << " shows " << c;
    }

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.out(), "El material a usar es: Demo/VertexColourChecker\n");
}

// Without a material the quad is lit by nothing and stays black on black; the engine's report of the
// empty material name requested for the quad's entity shows that the entity was made.
TEST_F(HalvexaTest, MissingMaterialFileStillBuildsTheQuad)
{
    run.folder().remove("material.txt");
    ASSERT_TRUE(startAccepted());
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));

    EXPECT_EQ(run.out(), "Imposible abrir el archivo!\nEl material a usar es: \n");
    EXPECT_TRUE(contains(run.err(), "Can't assign material '' to SubEntity of ")) << run.err();
    EXPECT_FALSE(contains(run.err(), "An exception has occured")) << run.err();
}
} // namespace
