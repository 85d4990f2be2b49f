// The cube map's six faces must join into one sky without visible edges.
#include "MediaFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace media_test
{
namespace
{

using Pixels = std::vector<Ogre::ColourValue>;

enum class Side
{
    Top,
    Bottom,
    Left,
    Right
};

// Reads the outermost row or column of a face, from left to right or top to bottom, or backwards
// when `reversed`: on a face 4 pixels wide, k then runs 3, 2, 1, 0. The face must be square, as
// `last` comes from the width and serves for the height too.
Pixels border(const Ogre::Image& image, Side side, bool reversed)
{
    const Ogre::uint32 last = image.getWidth() - 1;
    Pixels pixels;
    for (Ogre::uint32 i = 0; i <= last; ++i)
    {
        const Ogre::uint32 k = reversed ? last - i : i;
        switch (side)
        {
        case Side::Top:
            pixels.push_back(image.getColourAt(k, 0, 0));
            break;
        case Side::Bottom:
            pixels.push_back(image.getColourAt(k, last, 0));
            break;
        case Side::Left:
            pixels.push_back(image.getColourAt(0, k, 0));
            break;
        case Side::Right:
            pixels.push_back(image.getColourAt(last, k, 0));
            break;
        }
    }
    return pixels;
}

// The largest difference in any one colour channel between pixels at the same place. `b` must be
// at least as long as `a`.
float largestStep(const Pixels& a, const Pixels& b)
{
    float step = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        step =
            std::max({step, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    return step;
}

// Whichever way the engine turns a face, an edge it shares with another face must match one of that
// face's borders, read one way or the other.
bool meetsSomeBorder(const Pixels& edge, const Ogre::Image& other)
{
    // Tries all eight readings, four sides in two directions. The tolerance is six steps of an
    // 8-bit channel: 0.50 against 0.52 is about 5.1 steps and passes, 0.50 against 0.53 about 7.7
    // and fails.
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
        for (bool reversed : {false, true})
            if (largestStep(edge, border(other, side, reversed)) <= 6.0f / 255)
                return true;
    return false;
}

// In the order in which the faces follow one another around the horizon, so that each one's right
// edge meets the next.
const std::array<const char*, 4> AROUND = {"demo_sky_cube_fr.png", "demo_sky_cube_rt.png",
                                           "demo_sky_cube_bk.png", "demo_sky_cube_lf.png"};

TEST(SkyCube, SideFacesMeetTheTopTheBottomAndEachOther)
{
    const Ogre::Image up = loadImage("demo_sky_cube_up.png");
    const Ogre::Image down = loadImage("demo_sky_cube_dn.png");
    for (std::size_t i = 0; i < AROUND.size(); ++i)
    {
        const Ogre::Image face = loadImage(AROUND[i]);
        // The modulo closes the ring: after the last face, index 3, comes index 0. Checking right
        // borders alone thus covers all four upright edges.
        const Ogre::Image next = loadImage(AROUND[(i + 1) % AROUND.size()]);
        EXPECT_TRUE(meetsSomeBorder(border(face, Side::Top, false), up)) << AROUND[i];
        EXPECT_TRUE(meetsSomeBorder(border(face, Side::Bottom, false), down)) << AROUND[i];
        EXPECT_TRUE(meetsSomeBorder(border(face, Side::Right, false), next)) << AROUND[i];
    }
}

} // namespace
} // namespace media_test
