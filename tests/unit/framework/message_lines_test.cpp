/*
 * Checks how text is broken into lines of a given width, how a list of problems is cut down to a
 * few, and how many message labels fit in a room. Widths come from a made-up measuring function
 * and heights from a simple formula, so the results need no font and can be worked out by hand.
 * Tables feed the wrapping functions directly, and the last test counts how often the line counts
 * are asked for.
 */
#include "Overlay/MessageLines.h"

#include <gtest/gtest.h>

namespace
{
using Lines = std::vector<std::string>;

// A font of the tests' own: "W" is three wide, every other character (not byte) one.
float measure(const std::string& text)
{
    float width = 0;
    // The bytes 10xxxxxx continue a UTF-8 character and add nothing, so the two bytes c3 a9
    // measure 1 together.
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

// The ellipsis has to fit in the width too: in 5, "ee ff" would fill the third line, so it goes
// back to "ee" and becomes "ee...". In the path, "share" is 5 wide already and "share/" would be
// 6, so the slash starts the next line.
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

// The limit of three lines holds for each problem by itself, and the count comes after the three
// problems shown: five give "... and 2 more".
const LineCase<Lines> PROBLEMS[] = {
    {"OneWrapped", {"aa bb cc"}, 5, {"aa bb", "cc"}},
    {"ThreeAllShown", {"a", "b", "c"}, 20, {"a", "b", "c"}},
    {"FiveTheRestCounted", {"a", "b", "c", "d", "e"}, 20, {"a", "b", "c", "... and 2 more"}},
    {"EachWithinItsOwnThreeLines", {"aa bb cc dd ee ff gg", "hh"}, 5, {"aa bb", "cc dd", "ee...", "hh"}},
    {"TheCountWrappedToo", {"a", "b", "c", "d"}, 8, {"a", "b", "c", "... and", "1 more"}},
};

INSTANTIATE_TEST_SUITE_P(Messages, ProblemsTest, ::testing::ValuesIn(PROBLEMS), lineCaseName<Lines>);

// Messages in a room: a label of n lines is 10 * n high, and labels are 2 apart.
struct FitCase
{
    const char* name;
    std::vector<size_t> lineCounts;
    float room;
    size_t messages;
    size_t firstLines;
    size_t leastFirst = 1;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

using FitTest = ::testing::TestWithParam<FitCase>;

wrapping::Fit fit(const std::vector<size_t>& lineCounts, float room, size_t leastFirst = 1,
                  size_t* asked = nullptr)
{
    return wrapping::fitting(
        lineCounts.size(),
        [&](size_t place)
        {
            if (asked)
                ++*asked;
            return lineCounts.at(place);
        },
        room, 2, [](size_t lines) { return 10.0f * float(lines); }, leastFirst);
}

TEST_P(FitTest, ShowsTheFirstThatFitWithRoomForTheCountOfTheOthers)
{
    const wrapping::Fit shown = fit(GetParam().lineCounts, GetParam().room, GetParam().leastFirst);
    EXPECT_EQ(shown.messages, GetParam().messages);
    EXPECT_EQ(shown.firstLines, GetParam().firstLines);
}

// Labels of one line take 10n + 2(n - 1), so three need 34. With four messages, two and the count
// make 10 + 2 + 10 + 2 + 10 = 34. In {5, 1} with room 35, the count and its gap take 12 and leave
// 23, enough for two lines of the first. The least number of lines wins over the room, but not
// over what the message has.
const FitCase FITS[] = {
    {"AllWhereAllFit", {1, 1, 1}, 34, 3, 1},
    {"TheLastThatLeavesRoomForTheCount", {1, 1, 1, 1}, 34, 2, 1},
    {"NoneAfterOneThatDoesNotFit", {1, 5, 1}, 40, 1, 1},
    {"TheFirstCutToLeaveRoomForTheCount", {5, 1}, 35, 1, 2},
    {"TheFirstAloneCutToTheRoom", {5}, 25, 1, 2},
    {"OneLineAtLeast", {3, 1}, 5, 1, 1},
    {"TheLeastLinesOfTheFirstHoweverLittleTheRoom", {5, 1}, 5, 1, 3, 3},
    {"NoMoreThanTheFirstHas", {2}, 5, 1, 2, 3},
    {"MoreThanTheLeastWhereTheyFit", {5, 1}, 45, 1, 3, 2},
    {"NothingOfNothing", {}, 100, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Rooms, FitTest, ::testing::ValuesIn(FITS),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// Three hundred messages are not laid out to show three.
TEST(Fitting, AsksTheLinesOfTheMessagesThatMayShowOnly)
{
    size_t asked = 0;
    EXPECT_EQ(fit(std::vector<size_t>(300, 1), 34, 1, &asked).messages, 2u);
    // Two messages are shown, and the bound leaves a little slack without allowing a walk through
    // the 300.
    EXPECT_LE(asked, 4u);
}
} // namespace
