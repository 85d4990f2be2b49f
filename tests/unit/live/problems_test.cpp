/*
 * Checks live::Problems, which takes what each named cause finds now and passes it on to stderr
 * and to Notices. A report replaces the cause's earlier findings, so an empty list marks them
 * mended. The tests capture stderr and ask Notices what each file shows, since the two differ: the
 * console gets a line when a problem appears, the window holds it for as long as some cause still
 * finds it. Warnings reach the window only as a count. The sequences at the end replay orders of
 * breaking and mending.
 */
#include "Live/Problems.h"
#include "Overlay/Notices.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using live::Problem;
using live::Problems;

TEST(Problems, EachIsReportedOnceWhenItAppearsAndAgainOnlyOnceItWasFixed)
{
    Notices notices;
    Problems problems(notices);
    const Problem typo{"Shiny.frag", 3, "syntax error"};
    const Problem other{"Shiny.frag", 9, "undeclared identifier"};

    testing::internal::CaptureStderr();
    problems.report("program Shiny", {typo});
    problems.report("program Shiny", {typo});
    // The list names other twice, yet one line for it is expected; typo, still present from the
    // reports before, adds none.
    problems.report("program Shiny", {typo, other, other});
    // An empty list forgets typo, so the next report of it counts as new and gives the third line.
    problems.report("program Shiny", {});
    problems.report("program Shiny", {typo});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Shiny.frag: line 3: syntax error\n"
                                                      "Shiny.frag: line 9: undeclared identifier\n"
                                                      "Shiny.frag: line 3: syntax error\n");
}

// An included file's error, in each program that includes it; an imported script's, in the script that
// imports it: said and shown once, until every cause of it is mended, and said again if it comes back.
TEST(Problems, OneThatTwoCausesFindIsReportedAndShownOnceAndStaysUntilBothAreFixed)
{
    Notices notices;
    Problems problems(notices);
    const Problem included{"Common.glsl", 7, "`tme' undeclared"};

    testing::internal::CaptureStderr();
    problems.report("program Water", {included});
    problems.report("program Sand", {included});
    EXPECT_EQ(notices.message("Common.glsl"), included.diagnostic());
    // Sand still finds the error, so the message must outlive Water's mending.
    problems.report("program Water", {});
    EXPECT_EQ(notices.message("Common.glsl"), included.diagnostic());
    problems.report("program Sand", {});
    EXPECT_EQ(notices.message("Common.glsl"), "");
    problems.report("program Sand", {included});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              included.diagnostic() + "\n" + included.diagnostic() + "\n");
}

// A library of scripts with a deprecated property would fill the window with warnings and hide the one
// problem that matters: the console has each warning once, the window their count.
TEST(Problems, WarningsAreReportedOnceInTheProgramsLifeAndCountedOnOneLineInTheWindow)
{
    Notices notices;
    Problems problems(notices);
    const Problem aliasA{"A.material", 4, "deprecated symbol: texture_alias", true};
    const Problem aliasB{"B.material", 9, "deprecated symbol: texture_alias", true};
    const Problem typo{"A.material", 7, "token \"difuse\" is not recognized"};

    testing::internal::CaptureStderr();
    problems.report("script A", {aliasA, typo});
    EXPECT_EQ(notices.message("A.material"), typo.diagnostic());
    EXPECT_EQ(notices.summary(), "1 warning: see the console");
    problems.report("script B", {aliasB});
    // A second cause of the same warning: the count stays at 2, for aliasA and aliasB, rather than
    // 3.
    problems.report("script imports B", {aliasB});
    EXPECT_EQ(notices.message("B.material"), "");
    // Warnings do not count for anyIn: B.material has nothing else, while A.material has typo too.
    EXPECT_FALSE(problems.anyIn("B.material"));
    EXPECT_TRUE(problems.anyIn("A.material"));
    EXPECT_EQ(notices.summary(), "2 warnings: see the console");

    // Unlike an error, a warning that goes and comes back is counted again but not printed again:
    // the captured text holds aliasA once.
    problems.report("script A", {});
    problems.report("script A", {aliasA});
    EXPECT_EQ(notices.summary(), "2 warnings: see the console");
    problems.report("script A", {});
    problems.report("script B", {});
    problems.report("script imports B", {});
    EXPECT_EQ(notices.summary(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "A.material: line 4: warning: deprecated symbol: texture_alias\n" + typo.diagnostic() +
                  "\nB.material: line 9: warning: deprecated symbol: texture_alias\n");
}

// A step: what a cause finds now, then the message that each file shows in the window ("" for none).
struct Step
{
    const char* cause;
    std::vector<Problem> found;
    std::map<std::string, std::string> shown;
};

struct Sequence
{
    const char* name;
    std::vector<Step> steps;
};

// Defined ahead of SEQUENCES, which copies them and calls diagnostic() while it is initialised:
// within one file, such objects are initialised in the order of their definitions.
const Problem SCRIPT_TYPO{"Water.material", 12, "token \"difuse\" is not recognized"};
const Problem SHADER_TYPO{"Water.frag", 4, "syntax error"};
const Problem LINK{"Water.frag", 0, "does not link with Water.vert"};
const Problem IMPORTED{"Common.material", 3, "unknown property"};

const Sequence SEQUENCES[] = {
    {"two files mended in the order they broke",
     {{"script", {SCRIPT_TYPO}, {{"Water.material", SCRIPT_TYPO.diagnostic()}}},
      {"program",
       {SHADER_TYPO},
       {{"Water.material", SCRIPT_TYPO.diagnostic()}, {"Water.frag", SHADER_TYPO.diagnostic()}}},
      {"script", {}, {{"Water.material", ""}, {"Water.frag", SHADER_TYPO.diagnostic()}}},
      {"program", {}, {{"Water.material", ""}, {"Water.frag", ""}}}}},
    {"two files mended in the other order",
     {{"script", {SCRIPT_TYPO}, {{"Water.material", SCRIPT_TYPO.diagnostic()}}},
      {"program", {SHADER_TYPO}, {{"Water.frag", SHADER_TYPO.diagnostic()}}},
      {"program", {}, {{"Water.material", SCRIPT_TYPO.diagnostic()}, {"Water.frag", ""}}},
      {"script", {}, {{"Water.material", ""}, {"Water.frag", ""}}}}},
    {"one file faulted by two causes keeps its message until both are mended",
     {{"program", {SHADER_TYPO}, {{"Water.frag", SHADER_TYPO.diagnostic()}}},
      {"link", {LINK}, {{"Water.frag", SHADER_TYPO.diagnostic() + "\n" + LINK.diagnostic()}}},
      {"program", {}, {{"Water.frag", LINK.diagnostic()}}},
      {"link", {}, {{"Water.frag", ""}}}}},
    {"a problem that moves to another file leaves the first one clear",
     {{"script", {IMPORTED}, {{"Common.material", IMPORTED.diagnostic()}}},
      {"script", {SCRIPT_TYPO}, {{"Common.material", ""}, {"Water.material", SCRIPT_TYPO.diagnostic()}}}}},
};

// GoogleTest finds this through the argument's namespace and prints the name for a parameter
// instead of its raw bytes.
void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class ProblemSequences : public testing::TestWithParam<Sequence>
{
};

TEST_P(ProblemSequences, EachFileShowsItsOwnProblemsUntilTheyAreFixed)
{
    // Fresh for each sequence, so no problem carries over from one to the next; within a sequence
    // the state builds up over its steps.
    Notices notices;
    Problems problems(notices);
    testing::internal::CaptureStderr();
    size_t number = 0;
    for (const Step& step : GetParam().steps)
    {
        problems.report(step.cause, step.found);
        ++number;
        for (const auto& [file, message] : step.shown)
            EXPECT_EQ(notices.message(file), message) << "after step " << number;
    }
    // Ends the capture, its text unused: GoogleTest allows one capture of stderr at a time, and
    // the next test starts its own.
    testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(Orders, ProblemSequences, testing::ValuesIn(SEQUENCES),
                         [](const auto& info)
                         {
                             // Names of parameterised tests may hold only letters, digits and
                             // underscores, so "two files mended in the other order" becomes
                             // two_files_mended_in_the_other_order. The cast keeps a negative char
                             // from isalnum, where it would be undefined behaviour.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
} // namespace
