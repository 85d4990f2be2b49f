#include "Overlay/MessageLines.h"

#include <gtest/gtest.h>

namespace
{
using Lines = std::vector<std::string>;

// A font of the tests' own: "W" is three wide, every other character (not byte) one.
float measure(const std::string& text)
{
    float width = 0;
    for (const char c : text)
        width += c == 'W' ? 3 : (static_cast<unsigned char>(c) & 0xc0) == 0x80 ? 0 : 1;
    return width;
}

// A text (or a message's problems) laid out in `width`, and the lines it takes.
template <typename Text> struct LineCase
{
    const char* name;
    Text text;
    float width;
    Lines lines;
};

template <typename Text> void PrintTo(const LineCase<Text>& c, std::ostream* os)
{
    *os << c.name;
}

template <typename Text> std::string lineCaseName(const ::testing::TestParamInfo<LineCase<Text>>& info)
{
    return info.param.name;
}

using WrapTest = ::testing::TestWithParam<LineCase<std::string>>;

TEST_P(WrapTest, BreaksWhereTheTableSays)
{
    EXPECT_EQ(wrapping::lines(GetParam().text, GetParam().width, measure), GetParam().lines);
}

// One character of two bytes.
const std::string E_ACUTE = "\xc3\xa9";

const LineCase<std::string> WRAPS[] = {
    {"Fits", "abc def", 7, {"abc def"}},
    {"AtTheLastSpaceThatFits", "abc def ghi", 8, {"abc def", "ghi"}},
    {"DroppingTheSpacesAtABreakAndAtTheEnds", "  abc   def  ", 5, {"abc", "def"}},
    {"ByTheGlyphsWidthsNotByTheirCount", "WWW ii", 10, {"WWW", "ii"}},
    {"InsideAPathWiderThanALine", "/usr/share/x", 5, {"/usr/", "share", "/x"}},
    {"AfterTheCutPartOfAWord", "abcdefgh ij", 6, {"abcdef", "gh ij"}},
    {"IntoThreeLinesWithoutAnEllipsisWhereTheyHoldAll", "aa bb cc dd ee", 5, {"aa bb", "cc dd", "ee"}},
    {"IntoThreeLinesAndAnEllipsisWhereMoreFollows", "aa bb cc dd ee ff gg", 5, {"aa bb", "cc dd", "ee..."}},
    {"WithTheEllipsisInsideAWordWhereNoWordFits", "aaaaaaaaaaaaaaaa", 5, {"aaaaa", "aaaaa", "aa..."}},
    {"NeverInsideACharacter", E_ACUTE + E_ACUTE + E_ACUTE, 0.5, {E_ACUTE, E_ACUTE, E_ACUTE}},
    {"OneCharacterALineAtLeast", "WW", 1, {"W", "W"}},
    {"NothingOutOfBlanks", "   ", 5, {}},
};

INSTANTIATE_TEST_SUITE_P(Texts, WrapTest, ::testing::ValuesIn(WRAPS), lineCaseName<std::string>);

using ProblemsTest = ::testing::TestWithParam<LineCase<Lines>>;

TEST_P(ProblemsTest, ShowTheFirstAndCountTheRest)
{
    EXPECT_EQ(wrapping::problemLines(GetParam().text, GetParam().width, measure), GetParam().lines);
}

const LineCase<Lines> PROBLEMS[] = {
    {"OneWrapped", {"aa bb cc"}, 5, {"aa bb", "cc"}},
    {"ThreeAllShown", {"a", "b", "c"}, 20, {"a", "b", "c"}},
    {"FiveTheRestCounted", {"a", "b", "c", "d", "e"}, 20, {"a", "b", "c", "... and 2 more"}},
    {"EachWithinItsOwnThreeLines", {"aa bb cc dd ee ff gg", "hh"}, 5, {"aa bb", "cc dd", "ee...", "hh"}},
    {"TheCountWrappedToo", {"a", "b", "c", "d"}, 8, {"a", "b", "c", "... and", "1 more"}},
};

INSTANTIATE_TEST_SUITE_P(Messages, ProblemsTest, ::testing::ValuesIn(PROBLEMS), lineCaseName<Lines>);
} // namespace
