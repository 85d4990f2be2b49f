/*
 * Checks what safeText makes of control characters, of characters that reorder a line and of bytes
 * that are not UTF-8. One parameterized test runs over a table whose rows give the input, the
 * treatment of line feeds and the exact text expected, so a new case needs only a new row.
 */
#include "Log/SafeText.h"

#include <gtest/gtest.h>

namespace
{
// U+FFFD, the replacement character, in UTF-8.
const std::string FFFD = "\xef\xbf\xbd";

struct Case
{
    const char* label;
    std::string text;
    LineEnds lineEnds;
    std::string shown;
};

// gtest finds this by argument-dependent lookup and prints the label in place of the struct's raw
// bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.label;
}

class SafeText : public ::testing::TestWithParam<Case>
{
};

TEST_P(SafeText, IsUtf8WithControlsAndReorderingWrittenOut)
{
    EXPECT_EQ(safeText(GetParam().text, GetParam().lineEnds), GetParam().shown);
}

const LineEnds ESCAPED = LineEnds::Escaped;

// Literals are split where a hexadecimal escape would swallow the next character: "\x9b2J" would
// be read as \x9b2. An overlong form gives one replacement for each byte, a sequence cut short,
// such as "\xe2\x82", one in all.
const Case CASES[] = {
    {"PlainName", "Demo/ToonRim", ESCAPED, "Demo/ToonRim"},
    {"BlanksATabAndABackslash", "  blanks\tand a tab \\ ", ESCAPED, "  blanks\tand a tab \\ "},
    {"Utf8Unchanged", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\xa0\xe2\x80\xa9\xe2\x80\xaf", ESCAPED,
     "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\xa0\xe2\x80\xa9\xe2\x80\xaf"},
    {"Nul", std::string("A\0B", 3), ESCAPED, "A\\0B"},
    {"TerminalEscapes", "\x1b[31mred\x1b[0m\x1b]0;title\a", ESCAPED,
     "\\x1b[31mred\\x1b[0m\\x1b]0;title\\x07"},
    {"DeleteAndLowBytes",
     "\x7f"
     "ELF\x02\x01\b",
     ESCAPED, "\\x7fELF\\x02\\x01\\x08"},
    {"LineEnds", "two\r\nlines\n", ESCAPED, "two\\r\\nlines\\n"},
    {"LineFeedsKeptWhenAsked", "two\r\nlines\n", LineEnds::Kept, "two\\r\nlines\n"},
    {"C1Controls",
     "\xc2\x9b"
     "2J \xc2\x85 \xc2\x80 \xc2\x9f",
     ESCAPED, "\\u009b2J \\u0085 \\u0080 \\u009f"},
    {"BidiOverridesAndIsolates",
     "a\xe2\x80\xae"
     "b\xe2\x80\xaa"
     "c\xe2\x81\xa6"
     "d\xe2\x81\xa9",
     ESCAPED, "a\\u202eb\\u202ac\\u2066d\\u2069"},
    {"OverlongSlash", "Demo/ToonRim\xc0\xaf", ESCAPED, "Demo/ToonRim" + FFFD + FFFD},
    {"OverlongThreeBytes", "\xe0\x80\xaf", ESCAPED, FFFD + FFFD + FFFD},
    {"OverlongNul", "\xc0\x80", ESCAPED, FFFD + FFFD},
    {"Surrogate", "\xed\xa0\x80", ESCAPED, FFFD + FFFD + FFFD},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80 \xf5\x80", ESCAPED,
     FFFD + FFFD + FFFD + FFFD + " " + FFFD + FFFD},
    {"CutShortAtTheEnd", "ab\xe2\x82", ESCAPED, "ab" + FFFD},
    {"CutShortBeforeAnEscape", "\xe2\x82\x1b", ESCAPED, FFFD + "\\x1b"},
    {"StrayBytes",
     "\x80\xff\xfe"
     "ok",
     ESCAPED, FFFD + FFFD + FFFD + "ok"},
};
// The labels become test names, so they must differ and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SafeText, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.label); });
} // namespace
