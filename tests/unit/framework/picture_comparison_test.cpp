/*
 * Checks how two pictures are compared, halved, drawn as a difference and given a path for that
 * difference, on small pictures built in memory. withChanges and checkered derive inputs from
 * GREY, so each row of COMPARE_CASES has a count of differing pixels that can be worked out by
 * hand. The Compare test runs each row against one grey 20 by 10 reference, that is 200 pixels or
 * 50 blocks of 2 by 2. The other tests state their expected pixels directly.
 */
#include "Pictures/Comparison.h"

#include <gtest/gtest.h>

using pictures::Picture;
using pictures::Rgb;
using pictures::Tolerance;

namespace
{
// Far enough from 0 and 255 that the changes used below never wrap in a byte: 120 + 80 is 200 and
// 120 - 30 is 90.
const Rgb GREY{120, 120, 120};

// A grey picture with `changed` pixels along its first rows raised by `by` in the green channel.
Picture withChanges(int width, int height, int changed, int by)
{
    Picture picture(width, height, GREY);
    // Fills row by row: with a width of 20, i = 19 is (19, 0) and i = 20 is (0, 1). `changed` must
    // not exceed width * height.
    for (int i = 0; i < changed; ++i)
        picture.set(i % width, i / width, {GREY.r, static_cast<std::uint8_t>(GREY.g + by), GREY.b});
    return picture;
}

// Alternately lighter and darker by `by`: noise that averages out in blocks of 2 by 2 and more.
Picture checkered(int width, int height, int by)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // With `by` 30, (0, 0) is 90 and (1, 0) is 150. A 2 by 2 block holds two of each, so
            // its mean is 480 / 4 = 120, GREY itself.
            const auto v = static_cast<std::uint8_t>(GREY.g + ((x + y) % 2 ? by : -by));
            picture.set(x, y, {v, v, v});
        }
    return picture;
}

struct CompareCase
{
    const char* label;
    Picture picture;
    // In order: the largest channel step that still counts as the same, the number allowed to
    // differ, a percentage that replaces that number when given, and the block side.
    Tolerance tolerance;
    long differing;
    long allowed;
    bool matches;
};

void PrintTo(const CompareCase& c, std::ostream* out)
{
    *out << c.label;
}

class Compare : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(Compare, CountsThePixelsBeyondTheChannelAgainstTheAllowance)
{
    const Picture reference(20, 10, GREY);
    const pictures::Comparison result =
        pictures::compare(GetParam().picture, reference, GetParam().tolerance);
    EXPECT_EQ(result.differing, GetParam().differing);
    EXPECT_EQ(result.allowed, GetParam().allowed);
    EXPECT_EQ(result.matches(), GetParam().matches);
}

// Of 200 pixels, 1.5 percent allows 3, while 1.4 percent is 2.8 and allows 2. Twenty changed
// pixels fill the first row, so each of the 10 top blocks averages (200 + 200 + 120 + 120) / 4 =
// 160, which is 40 off and beyond 16. A different size never matches, even with 200 differing and
// 1000 allowed.
const CompareCase COMPARE_CASES[] = {
    {"SameMatchesExactly", Picture(20, 10, GREY), {0, 0}, 0, 0, true},
    {"WithinTheChannelIsTheSame", withChanges(20, 10, 5, 16), {16, 0}, 0, 0, true},
    {"OneBeyondTheChannelDiffers", withChanges(20, 10, 5, 17), {16, 0}, 5, 0, false},
    {"AsManyAsAllowedMatch", withChanges(20, 10, 5, 17), {16, 5}, 5, 5, true},
    {"OneMoreThanAllowedDoesNot", withChanges(20, 10, 6, 17), {16, 5}, 6, 5, false},
    {"PercentOfTheComparedPixels", withChanges(20, 10, 3, 40), {16, 0, 1.5}, 3, 3, true},
    {"PercentRoundsDown", withChanges(20, 10, 3, 40), {16, 0, 1.4}, 3, 2, false},
    {"PercentOverridesTheCount", withChanges(20, 10, 3, 40), {16, 100, 1.0}, 3, 2, false},
    {"OtherSizeDiffersEverywhere", Picture(10, 20, GREY), {255, 1000}, 200, 1000, false},
    {"NoiseDiffersPixelByPixel", checkered(20, 10, 30), {16, 0}, 200, 0, false},
    {"NoiseAveragesOutInBlocks", checkered(20, 10, 30), {16, 0, 0, 2}, 0, 0, true},
    {"BlocksCountAsOne", withChanges(20, 10, 20, 80), {16, 0, 0, 2}, 10, 0, false},
    {"PercentOfTheComparedBlocks", withChanges(20, 10, 20, 80), {16, 0, 20, 2}, 10, 10, true},
};
// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Compare, ::testing::ValuesIn(COMPARE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// Each pixel the rounded mean of four: the reference pictures that the tests keep were made so.
TEST(Halved, EachPixelIsTheRoundedMeanOfFourAndAnOddEdgeIsDropped)
{
    // 5 by 3 halves to 2 by 1, so column 4 and row 2 are left out and the white pixel at (4, 2)
    // must leave no trace. At (0, 0) red is 2 / 4, rounded up to 1, and blue is 764 / 4 = 191.
    Picture picture(5, 3);
    picture.set(0, 0, {0, 1, 255});
    picture.set(1, 0, {0, 1, 255});
    picture.set(0, 1, {0, 0, 254});
    picture.set(1, 1, {2, 0, 0});
    picture.set(4, 2, {255, 255, 255});
    const Picture half = pictures::halved(picture);
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    EXPECT_EQ(half.at(0, 0), (Rgb{1, 1, 191}));
    EXPECT_EQ(half.at(1, 0), Rgb{});
    // The second argument is the number of halvings: 64 goes to 32, 16, 8, 4 and 2, and none gives
    // the picture back unchanged.
    EXPECT_EQ(pictures::halved(Picture(64, 32), 5).width(), 2);
    EXPECT_EQ(pictures::halved(picture, 0), picture);
}

TEST(Difference, DifferingPixelsAreRedOverTheReferenceInDimGrey)
{
    const Picture reference(4, 2, {90, 180, 0});
    Picture picture = reference;
    // Green is 20 off here, beyond the 10 tolerated. The next change is exactly 10 off and must
    // stay dim.
    picture.set(1, 0, {90, 200, 0});
    picture.set(2, 1, {90, 190, 0});
    const Picture shown = pictures::difference(picture, reference, {10, 0});
    const Rgb dim{30, 30, 30};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(shown.at(x, y), (x == 1 && y == 0 ? Rgb{255, 0, 0} : dim)) << x << "," << y;
}

TEST(Difference, PixelsBeyondASmallerPictureDiffer)
{
    // Column 3 and row 1 exist in the reference alone, and both count as differing although both
    // pictures are black.
    const Picture shown = pictures::difference(Picture(3, 1), Picture(4, 2), {0, 0});
    ASSERT_EQ(shown.width(), 4);
    ASSERT_EQ(shown.height(), 2);
    EXPECT_EQ(shown.at(2, 0), Rgb{});
    EXPECT_EQ(shown.at(3, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(shown.at(0, 1), (Rgb{255, 0, 0}));
}

// In blocks, the whole of a differing block is red, at the reference's size.
TEST(Difference, InBlocksTheWholeBlockIsMarked)
{
    const Picture reference(5, 4, GREY);
    Picture picture = reference;
    // Raises the mean of the block at columns 2 and 3, rows 0 and 1, to about 154, which is 34
    // above GREY and beyond 16.
    picture.set(3, 0, {255, 255, 255});
    const Picture shown = pictures::difference(picture, reference, {16, 0, 0, 2});
    ASSERT_EQ(shown.width(), 5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(shown.at(x, y) == (Rgb{255, 0, 0}), (x == 2 || x == 3) && y < 2) << x << "," << y;
}

TEST(DifferencePath, IsBesideThePictureAsAPng)
{
    EXPECT_EQ(pictures::differencePathOf("out/shot.jpg"), "out/shot-difference.png");
    // The dot in the folder a.b must not be taken for the start of an extension.
    EXPECT_EQ(pictures::differencePathOf("/tmp/a.b/shot.png"), "/tmp/a.b/shot-difference.png");
    EXPECT_EQ(pictures::differencePathOf("shot"), "shot-difference.png");
}
} // namespace
