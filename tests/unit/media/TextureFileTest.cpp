// Every generated texture, decoded by the codec that the programs load.
#include "MediaFolder.h"

#include <OgreString.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace media_test
{
namespace
{

struct TextureCase
{
    const char* file;
    Ogre::uint32 width;
    Ogre::uint32 height;
};

// GoogleTest finds this overload through the argument's namespace and prints the file name in
// messages about a parameter; without it the struct would be shown as raw bytes.
void PrintTo(const TextureCase& c, std::ostream* out)
{
    *out << c.file;
}

const TextureCase TEXTURES[] = {{"demo_checker.png", 256, 256},      {"demo_tiles_diffuse.png", 256, 256},
                                {"demo_tiles_normal.png", 256, 256}, {"demo_water_normal.png", 256, 256},
                                {"demo_sky_cube_rt.png", 128, 128},  {"demo_sky_cube_lf.png", 128, 128},
                                {"demo_sky_cube_up.png", 128, 128},  {"demo_sky_cube_dn.png", 128, 128},
                                {"demo_sky_cube_fr.png", 128, 128},  {"demo_sky_cube_bk.png", 128, 128}};

// GoogleTest does not accept a dot in a test name and advises against underscores, so both go:
// "demo_sky_cube_rt.png" becomes "demoskycubert". The file name must contain a dot, because
// erase() throws when find() returns npos. Names that differ only in underscores or in what
// follows the first dot would collide.
std::string nameOf(const ::testing::TestParamInfo<TextureCase>& info)
{
    std::string name = info.param.file;
    name.erase(name.find('.'));
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

class TextureFile : public ::testing::TestWithParam<TextureCase>
{
};

TEST_P(TextureFile, LoadsAsEightBitRgbOfItsSize)
{
    const Ogre::Image image = loadImage(GetParam().file);
    EXPECT_EQ(image.getWidth(), GetParam().width);
    EXPECT_EQ(image.getHeight(), GetParam().height);
    EXPECT_EQ(image.getDepth(), 1u);
    EXPECT_EQ(image.getNumFaces(), 1u);
    // Three components in three bytes leave exactly eight bits for each channel and no padding or
    // alpha byte.
    EXPECT_EQ(Ogre::PixelUtil::getComponentCount(image.getFormat()), 3u);
    EXPECT_EQ(Ogre::PixelUtil::getNumElemBytes(image.getFormat()), 3u);
    EXPECT_FALSE(image.getHasAlpha());
}

INSTANTIATE_TEST_SUITE_P(GeneratedTextures, TextureFile, ::testing::ValuesIn(TEXTURES), nameOf);

TEST(TextureFiles, EveryGeneratedImageIsListedAbove)
{
    const auto listed = [](const Ogre::String& file)
    {
        return std::any_of(std::begin(TEXTURES), std::end(TEXTURES),
                           [&](const TextureCase& c) { return file == c.file; });
    };
    // Entries with another ending pass through the first half of the condition; only a .png entry
    // has to be in the table. A new picture therefore fails here until it gets its row with a
    // size.
    for (const Ogre::String& file : Ogre::StringUtil::split(DEMO_MEDIA_FILES, ","))
        EXPECT_TRUE(!Ogre::StringUtil::endsWith(file, ".png") || listed(file)) << file;
}

// A user's media hold pictures of common names ("checker.png" is one of the engine's own samples); a
// shipped material must never pick one up by chance.
TEST(TextureFiles, EveryGeneratedImageHasANameOfTheProjectsOwn)
{
    // The false makes the prefix check case-sensitive, so "Demo_x.png" would fail.
    for (const Ogre::String& file : Ogre::StringUtil::split(DEMO_MEDIA_FILES, ","))
        EXPECT_TRUE(!Ogre::StringUtil::endsWith(file, ".png") ||
                    Ogre::StringUtil::startsWith(file, "demo_", false))
            << file;
}

// Maps each channel from 0..1 to -1..1, so a blue of 1 gives z = 1 and a red of 0 gives x = -1.
Ogre::Vector3 decodedNormal(const Ogre::Image& image, Ogre::uint32 x, Ogre::uint32 y)
{
    const Ogre::ColourValue c = image.getColourAt(x, y, 0);
    return Ogre::Vector3(c.r, c.g, c.b) * 2 - Ogre::Vector3(1);
}

TEST(NormalMaps, HoldUnitVectorsOutOfTheSurface)
{
    for (const char* file : {"demo_tiles_normal.png", "demo_water_normal.png"})
    {
        const Ogre::Image image = loadImage(file);
        for (Ogre::uint32 y = 0; y < image.getHeight(); ++y)
            for (Ogre::uint32 x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::Vector3 n = decodedNormal(image, x, y);
                // Eight-bit channels store a component in steps of 2/255, so rounding moves it by
                // at most 0.004 and the length by at most about 0.007, well within 0.02. ASSERT
                // ends the test at the first bad pixel instead of reporting thousands.
                ASSERT_NEAR(n.length(), 1, 0.02) << file << " at " << x << ", " << y;
                // A z above 0.3 keeps the normal within about 72 degrees of the surface's own
                // normal, which also rules out vectors pointing inward.
                ASSERT_GT(n.z, 0.3f) << file << " at " << x << ", " << y;
            }
    }
}

// Sums the changes of the three colour channels, from 0 for equal colours to 3 for black against
// white; alpha does not count.
float difference(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The mean change from one column to the next (or one row, when `down`), and from the last to the first.
struct Steps
{
    float inside = 0;
    float acrossWrap = 0;
};

// For 256 by 256 pixels the inner mean is taken over 255 * 256 differences and the wrap over 256.
// The image must be at least two pixels long in the measured direction, or the inner mean divides
// by zero.
Steps wrapSteps(const Ogre::Image& image, bool down)
{
    const Ogre::uint32 n = down ? image.getHeight() : image.getWidth();
    const Ogre::uint32 lines = down ? image.getWidth() : image.getHeight();
    // Hides the direction from the loops: `step` moves along the measured axis and `line` across
    // it, so the two swap places as x and y when `down` is set.
    const auto at = [&](Ogre::uint32 step, Ogre::uint32 line)
    { return down ? image.getColourAt(line, step, 0) : image.getColourAt(step, line, 0); };
    Steps steps;
    for (Ogre::uint32 line = 0; line < lines; ++line)
    {
        for (Ogre::uint32 i = 0; i + 1 < n; ++i)
            steps.inside += difference(at(i, line), at(i + 1, line));
        steps.acrossWrap += difference(at(n - 1, line), at(0, line));
    }
    steps.inside /= float((n - 1) * lines);
    steps.acrossWrap /= float(lines);
    return steps;
}

TEST(TilingTextures, RepeatWithoutSeams)
{
    for (const char* file : {"demo_tiles_diffuse.png", "demo_tiles_normal.png", "demo_water_normal.png"})
    {
        const Ogre::Image image = loadImage(file);
        for (bool down : {false, true})
        {
            const Steps steps = wrapSteps(image, down);
            // The jump over the edge is compared with the picture's own roughness: an inner mean
            // of 0.04 allows 0.09 at the wrap. The added 0.01 leaves some room for a nearly flat
            // picture, whose inner mean is close to 0.
            EXPECT_LE(steps.acrossWrap, 2 * steps.inside + 0.01f) << file << (down ? " down" : " across");
        }
    }
}

} // namespace
} // namespace media_test
