/*
 * Checks the settings dialog without opening it: first the rows of choices and how stepping
 * changes them, then the geometry that turns a click into a part and a row. The choices tests
 * start from the same two render systems and address rows by index, with row 0 for the render
 * system and its options after it. The layout tests pass the number of rows shown to hitAt, since
 * that decides which arrows exist.
 */
#include "Settings/DialogLayout.h"
#include "Settings/SettingsChoices.h"

#include <gtest/gtest.h>

using Row = SettingsChoices::Row;

// Where the comparison of rows and gtest's printer look for them: beside the type.
bool operator==(const Row& a, const Row& b)
{
    return a.label == b.label && a.value == b.value && a.changeable == b.changeable;
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.label << "=" << row.value << (row.changeable ? "" : " (fixed)");
}

namespace
{
// With GL active the rows are 0 Render System, 1 Frequency, 2 Full Screen and 3 Video Mode; only
// the last one's value varies between tests.
SettingsChoices glAndOther(const std::string& videoMode)
{
    return SettingsChoices({{"GL",
                             {{"Frequency", {"N/A"}, "N/A"},
                              {"Full Screen", {"No", "Yes"}, "No"},
                              {"Video Mode", {"1280 x 1024", "800 x 600"}, videoMode}}},
                            {"Other", {{"Colour", {"16", "32"}, "32"}}}},
                           0);
}

TEST(SettingsChoices, RowsAreTheRenderSystemThenItsOptions)
{
    // Frequency has a single possible value, so its row cannot be changed.
    const std::vector<Row> expected = {{"Render System", "GL", true},
                                       {"Frequency", "N/A", false},
                                       {"Full Screen", "No", true},
                                       {"Video Mode", "800 x 600", true}};
    EXPECT_EQ(glAndOther("800 x 600").rows(), expected);
}

TEST(SettingsChoices, AValueStepsOnAndBackAroundItsPossibleValues)
{
    SettingsChoices choices = glAndOther("800 x 600");
    // "800 x 600" is the last of two values, so one step on wraps to the first.
    choices.step(3, 1);
    EXPECT_EQ(choices.rows()[3].value, "1280 x 1024");
    choices.step(3, 1);
    EXPECT_EQ(choices.rows()[3].value, "800 x 600");
    choices.step(3, -1);
    EXPECT_EQ(choices.rows()[3].value, "1280 x 1024");
}

// A value that the settings file gave but the render system does not offer is shown; stepping leaves it.
TEST(SettingsChoices, AValueThatIsNotOfferedIsShownAndStepsToAnOfferedOne)
{
    SettingsChoices forward = glAndOther("garbage");
    EXPECT_EQ(forward.rows()[3].value, "garbage");
    // From a value that is not in the list, a step on lands on the first one offered and a step
    // back on the last.
    forward.step(3, 1);
    EXPECT_EQ(forward.rows()[3].value, "1280 x 1024");

    SettingsChoices back = glAndOther("garbage");
    back.step(3, -1);
    EXPECT_EQ(back.rows()[3].value, "800 x 600");
}

TEST(SettingsChoices, AFixedValueAndRowsBeyondTheLastStayAsTheyAre)
{
    SettingsChoices choices = glAndOther("800 x 600");
    const std::vector<Row> before = choices.rows();
    choices.step(1, 1);
    // The rows are 0 to 3, so 4 is the first index beyond them.
    choices.step(4, 1);
    EXPECT_EQ(choices.rows(), before);
}

TEST(SettingsChoices, TheRenderSystemRowBringsItsOwnOptionsAndKeepsTheOthersChoices)
{
    SettingsChoices choices = glAndOther("800 x 600");
    // Full Screen goes to "Yes" here, and must still be so after the trip to the other system and
    // back.
    choices.step(2, 1);
    choices.step(0, 1);
    EXPECT_EQ(choices.rows(), (std::vector<Row>{{"Render System", "Other", true}, {"Colour", "32", true}}));
    choices.step(0, -1);
    EXPECT_EQ(choices.rows()[2].value, "Yes");
}

// The end-to-end tests and users' scripts click the engine dialog's places of Accept and Cancel.
TEST(DialogLayout, AcceptAndCancelStandWhereTheEnginesDialogHasThem)
{
    EXPECT_EQ(dialog::hitAt(446, 353, 9).part, dialog::Hit::Part::Accept);
    EXPECT_EQ(dialog::hitAt(380, 353, 9).part, dialog::Hit::Part::Cancel);
    EXPECT_EQ(dialog::hitAt(5, 5, 9).part, dialog::Hit::Part::Nothing);
}

TEST(DialogLayout, EveryRowFitsAboveTheButtonsAndItsArrowsStepIt)
{
    const std::size_t last = dialog::MAX_ROWS - 1;
    // y grows downwards: the bottom of the last value must not pass the top of the Cancel button.
    EXPECT_LE(dialog::valueOf(last).y + dialog::valueOf(last).height, dialog::CANCEL.y);
    const dialog::Rect previous = dialog::previousOf(last);
    const dialog::Rect next = dialog::nextOf(last);
    // One pixel inside the corner, so the result does not hang on whether the edge itself counts.
    const dialog::Hit back = dialog::hitAt(previous.x + 1, previous.y + 1, last + 1);
    const dialog::Hit on = dialog::hitAt(next.x + 1, next.y + 1, last + 1);
    EXPECT_EQ(back.part, dialog::Hit::Part::Previous);
    EXPECT_EQ(on.part, dialog::Hit::Part::Next);
    EXPECT_EQ(back.row, last);
    // With a count of last, the rows end at last - 1, and the same point hits nothing.
    EXPECT_EQ(dialog::hitAt(next.x + 1, next.y + 1, last).part, dialog::Hit::Part::Nothing) << "no such row";
}
} // namespace
