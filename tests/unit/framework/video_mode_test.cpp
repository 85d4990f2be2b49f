/*
 * Runs a table of screen modes through fitVideoMode and checks what it puts in place of a mode
 * that can't be made. Each row gives the asked mode, the offered modes and the expected
 * replacement, where an empty replacement means that the asked mode stays.
 */
#include "Settings/VideoMode.h"

#include <gtest/gtest.h>

namespace
{
struct ModeCase
{
    const char* label;
    std::string asked;
    Ogre::StringVector offered;
    std::string used; // empty: the asked mode is kept
};

// GoogleTest finds this by argument type and prints the label for a failing row instead of the
// bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.label;
}

class VideoMode : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(VideoMode, OneThatCannotBeMadeIsReplacedByOneThatFits)
{
    const VideoModeFix fix = fitVideoMode(GetParam().asked, GetParam().offered);
    EXPECT_EQ(fix.mode, GetParam().used);
    // A replacement must come with a reason, and a kept mode with none.
    EXPECT_EQ(fix.reason.empty(), fix.mode.empty()) << fix.reason;
}

const Ogre::StringVector XVFB = {"1280 x 1024"};
const Ogre::StringVector DESKTOP = {"1920 x 1080", "1280 x 1024", "1024 x 768", "800 x 600"};

// For "2560 x 1024", 1920 x 1080 is too tall, so 1280 x 1024 is the largest that fits both ways.
// Nothing offered is as low as 500, so "4000 x 500" gets the smallest.
const ModeCase MODE_CASES[] = {
    {"OfferedModeIsKept", "1280 x 1024", XVFB, ""},
    {"SmallerThanTheScreenIsKept", "1024 x 768", XVFB, ""},
    {"OddSizeWithinTheScreenIsKept", "333 x 222", DESKTOP, ""},
    {"WithoutBlanksIsKept", "800x600", DESKTOP, ""},
    {"WithAColourDepthIsKept", "800 x 600 @ 32-bit colour", DESKTOP, ""},
    {"GarbageTakesTheLargest", "garbage", DESKTOP, "1920 x 1080"},
    {"EmptyTakesTheLargest", "", DESKTOP, "1920 x 1080"},
    {"NegativeTakesTheLargest", "-800 x 600", DESKTOP, "1920 x 1080"},
    {"ZeroTakesTheLargest", "0 x 0", XVFB, "1280 x 1024"},
    {"ZeroHeightTakesTheLargest", "800 x 0", DESKTOP, "1920 x 1080"},
    {"FarTooLargeTakesTheLargest", "99999 x 99999", XVFB, "1280 x 1024"},
    {"TooWideTakesTheLargestNotLargerThanAsked", "2560 x 1024", DESKTOP, "1280 x 1024"},
    {"TooTallTakesTheLargestNotLargerThanAsked", "1024 x 1200", DESKTOP, "1024 x 768"},
    {"TooWideAndLowTakesTheSmallest", "4000 x 500", DESKTOP, "800 x 600"},
    {"BeyondWhatANumberHoldsTakesTheLargest", "99999999999999999999999 x 1", XVFB, "1280 x 1024"},
    {"NothingOfferedKeepsIt", "99999 x 99999", {}, ""},
    {"UnreadableOffersAreIgnored", "99999 x 99999", {"N/A", "1024 x 768"}, "1024 x 768"},
};
// Labels become parts of test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, VideoMode, ::testing::ValuesIn(MODE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });
} // namespace
