#include "Resources/SceneHints.h"

#include <gtest/gtest.h>

namespace
{
const std::vector<std::string> LIBRARY = {"Demo/ToonRim", "Demo/TexCoordChecker", "Demo/LitTiles",
                                          "Demo/FlatFacets", "Head/Skin"};

struct Slip
{
    const char* what;
    std::string typed;
    std::vector<std::string> meant;
};

void PrintTo(const Slip& slip, std::ostream* os)
{
    *os << slip.what;
}

class ClosestNames : public ::testing::TestWithParam<Slip>
{
};

TEST_P(ClosestNames, AreTheMaterialsMeantClosestFirst)
{
    EXPECT_EQ(hints::closestNames(GetParam().typed, LIBRARY), GetParam().meant);
}

INSTANTIATE_TEST_SUITE_P(Slips, ClosestNames,
                         ::testing::Values(Slip{"LetterTwice", "Demo/ToonRimm", {"Demo/ToonRim"}},
                                           Slip{"TrailingBlank", "Demo/ToonRim ", {"Demo/ToonRim"}},
                                           Slip{"Case", "demo/toonrim", {"Demo/ToonRim"}},
                                           Slip{"NoPrefix", "LitTiles", {"Demo/LitTiles"}},
                                           Slip{"SomethingElse", "Robust/NoSuchMaterial", {}},
                                           Slip{"Empty", "", {}}, Slip{"TheNameItself", "Demo/LitTiles", {}}),
                         [](const ::testing::TestParamInfo<Slip>& info)
                         { return std::string(info.param.what); });

TEST(ClosestNamesOrder, AreAtMostThreeClosestFirst)
{
    const std::vector<std::string> names = {"Ab/cdef", "Ab/cdeg", "Ab/cdxy", "Ab/cdez", "Ab/cdefg"};
    const std::vector<std::string> expected = {"Ab/cdef", "Ab/cdefg", "Ab/cdeg"};
    EXPECT_EQ(hints::closestNames("Ab/cdef ", names), expected);
}
} // namespace
