/*
 * Runs escapeControlBytes over a table of texts, each with the control bytes to keep and the text
 * expected back. Control bytes outside the kept set become visible escapes, while bytes from 0x80
 * up and backslashes pass through.
 */
#include "Log/ControlBytes.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* label;
    std::string text;
    std::string kept;
    std::string shown;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.label;
}

class ControlBytes : public ::testing::TestWithParam<Case>
{
};

TEST_P(ControlBytes, AreShownEscapedAndEverythingElseUnchanged)
{
    EXPECT_EQ(escapeControlBytes(GetParam().text, GetParam().kept), GetParam().shown);
}

// The NUL case gives its length, 3, since a plain literal would end at the NUL. The DEL case
// splits its literal because the E of ELF would be read as one more hex digit.
const Case CASES[] = {
    {"PlainName", "Demo/ToonRim", "\t", "Demo/ToonRim"},
    {"BlanksAndATab", "  blanks\tand a tab ", "\t", "  blanks\tand a tab "},
    {"Nul", std::string("A\0B", 3), "\t", "A\\0B"},
    {"EscapeSequences", "\x1b[31mred\x1b[0m", "\t", "\\x1b[31mred\\x1b[0m"},
    {"DeleteAndLowBytes",
     "\x7f"
     "ELF\x02\x01",
     "\t", "\\x7fELF\\x02\\x01"},
    {"BellBackspaceCarriageReturn", "bell\a back\b cr\r", "\t", "bell\\x07 back\\x08 cr\\x0d"},
    {"LineEndsKeptWhenAsked", "two\nlines\tand\r", "\t\n", "two\nlines\tand\\x0d"},
    {"TabEscapedWhenNotKept", "tab\t", "", "tab\\x09"},
    {"HighBytesAndBackslashUnchanged", "caf\xc3\xa9 \xff\x80 back\\slash", "\t",
     "caf\xc3\xa9 \xff\x80 back\\slash"},
};
// The label becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, ControlBytes, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.label); });
} // namespace
