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

struct Wrap
{
    const char* name;
    std::string text;
    float width;
    Lines lines;
};

void PrintTo(const Wrap& wrap, std::ostream* os)
{
    *os << wrap.name;
}

class WrapTest : public ::testing::TestWithParam<Wrap>
{
};

TEST_P(WrapTest, BreaksWhereTheTableSays)
{
    EXPECT_EQ(wrapping::lines(GetParam().text, GetParam().width, measure), GetParam().lines);
}

// One character of two bytes.
const std::string E_ACUTE = "\xc3\xa9";

const Wrap WRAPS[] = {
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

INSTANTIATE_TEST_SUITE_P(Texts, WrapTest, ::testing::ValuesIn(WRAPS),
                         [](const ::testing::TestParamInfo<Wrap>& info)
                         { return std::string(info.param.name); });

struct Problems
{
    const char* name;
    Lines problems;
    float width;
    Lines lines;
};

void PrintTo(const Problems& problems, std::ostream* os)
{
    *os << problems.name;
}

class ProblemsTest : public ::testing::TestWithParam<Problems>
{
};

TEST_P(ProblemsTest, ShowTheFirstAndCountTheRest)
{
    EXPECT_EQ(wrapping::problemLines(GetParam().problems, GetParam().width, measure), GetParam().lines);
}

const Problems PROBLEMS[] = {
    {"OneWrapped", {"aa bb cc"}, 5, {"aa bb", "cc"}},
    {"ThreeAllShown", {"a", "b", "c"}, 20, {"a", "b", "c"}},
    {"FiveTheRestCounted", {"a", "b", "c", "d", "e"}, 20, {"a", "b", "c", "... and 2 more"}},
    {"EachWithinItsOwnThreeLines", {"aa bb cc dd ee ff gg", "hh"}, 5, {"aa bb", "cc dd", "ee...", "hh"}},
    {"TheCountWrappedToo", {"a", "b", "c", "d"}, 8, {"a", "b", "c", "... and", "1 more"}},
};

INSTANTIATE_TEST_SUITE_P(Messages, ProblemsTest, ::testing::ValuesIn(PROBLEMS),
                         [](const ::testing::TestParamInfo<Problems>& info)
                         { return std::string(info.param.name); });
} // namespace
