#include "Overlay/PixelRects.h"

#include <gtest/gtest.h>

static bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace
{
struct Case
{
    const char* name;
    std::vector<PixelRect> given;
    std::vector<PixelRect> merged;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class PixelRectsMerge : public ::testing::TestWithParam<Case>
{
};

// The overlay's copy is laid once on every pixel of these rectangles: a pixel in two would get it twice.
TEST_P(PixelRectsMerge, LeavesNoPixelInTwoRectangles)
{
    std::vector<PixelRect> rects = GetParam().given;
    mergeOverlapping(rects, 100, 80);
    EXPECT_EQ(rects, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelRectsMerge,
    ::testing::Values(Case{"Apart", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {{0, 0, 10, 10}, {20, 20, 30, 30}}},
                      Case{"Touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
                      Case{"Overlapping", {{0, 0, 10, 10}, {5, 5, 20, 15}}, {{0, 0, 20, 15}}},
                      Case{"Inside", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
                      // The union of the first two reaches the third, which neither reached alone.
                      Case{"Chained", {{0, 0, 10, 10}, {8, 0, 30, 10}, {25, 5, 40, 20}}, {{0, 0, 40, 20}}},
                      Case{"CutToTheWindow", {{-5, 70, 10, 90}}, {{0, 70, 10, 80}}},
                      Case{"OutsideDropped", {{100, 0, 120, 10}, {3, 3, 3, 9}}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
} // namespace
