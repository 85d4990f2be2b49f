/*
 * Tests how shader sources are joined with the files they include, and how problems are traced
 * back through the joined text. Small in-memory file sets stand in for the disk: a reader function
 * serves them to the splicer, whose result carries the text, the problems, a cycle if there is one
 * and a version directive that lacks its number. Compiler logs are then read against that same
 * result, because their line numbers refer to the joined text and not to any one file. Most
 * expectations are compared as finished diagnostic strings, so wording and order matter as well as
 * content.
 */
#include "Live/Includes.h"
#include "Live/ProgramTrial.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Files = std::map<std::string, std::string>;

live::ReadFile reading(const Files& files)
{
    // The return type is spelled out because the two returns differ in type. A missing file gives
    // nullopt, which keeps it distinct from a file that exists and is empty.
    return [files](const std::string& name) -> std::optional<std::string>
    {
        const auto found = files.find(name);
        if (found == files.end())
            return std::nullopt;
        return found->second;
    };
}

std::vector<std::string> said(const std::vector<live::Problem>& problems)
{
    std::vector<std::string> lines;
    for (const live::Problem& problem : problems)
        lines.push_back(problem.diagnostic());
    return lines;
}

TEST(IncludesIn, FindTheDirectivesThatTheEngineFollows)
{
    const std::string text = "#version 120\n"
                             "#include \"Quoted.glsl\"\n"
                             "  #include <Bracketed.glsl> // trailing words\n"
                             "// #include \"Commented.glsl\"\n"
                             "float f; // and #include \"CommentedLater.glsl\"\n"
                             "#  include \"Spaced.glsl\"\n"
                             "#include Unquoted.glsl\n"
                             "vec4 g; #include \"MidLine.glsl\" #include \"SecondOnTheLine.glsl\"\n"
                             "#include \"LastLine.glsl\"";
    const std::vector<live::Include> includes = live::includesIn(text);
    const std::vector<std::pair<std::string, int>> expected{
        {"Quoted.glsl", 2}, {"Bracketed.glsl", 3}, {"", 7}, {"MidLine.glsl", 8}, {"LastLine.glsl", 9}};
    ASSERT_EQ(includes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(includes[i].file, expected[i].first) << "include " << i;
        EXPECT_EQ(includes[i].line, expected[i].second) << "include " << i;
    }
}

// The include-line mapping: every line of the spliced text is traced to its file and line, after
// nested includes as well as before them.
TEST(SplicedSource, TracesEachLineToTheFileAndLineItComesFrom)
{
    const Files files{{"Water.frag", "#version 120\n#include \"Waves.glsl\"\nvoid main() {}\n"},
                      {"Waves.glsl", "// waves\n#include \"Noise.glsl\"\nfloat wave;\n"},
                      {"Noise.glsl", "float noise;"}};
    const live::SplicedSource source = live::splice("Water.frag", reading(files));

    EXPECT_TRUE(source.problems.empty());
    EXPECT_EQ(source.text, "#version 120\n// waves\nfloat noise;\nfloat wave;\nvoid main() {}\n");
    const std::vector<std::pair<std::string, int>> expected{
        {"Water.frag", 1}, {"Waves.glsl", 1}, {"Noise.glsl", 1}, {"Waves.glsl", 3}, {"Water.frag", 3}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        // The index counts from 0 and spliced lines count from 1.
        const live::SourceLine origin = live::originOf(source, static_cast<int>(i) + 1);
        EXPECT_EQ(origin.file, expected[i].first) << "line " << i + 1;
        EXPECT_EQ(origin.line, expected[i].second) << "line " << i + 1;
    }
}

TEST(CompilerProblems, AreReportedUnderTheIncludedFileAndItsOwnLine)
{
    const Files files{{"Water.frag", "#version 120\n#include \"Waves.glsl\"\nvoid main() {}\n"},
                      {"Waves.glsl", "uniform float t;\nfloat wave = tme;\nfloat crest = max;\n"}};
    const live::SplicedSource source = live::splice("Water.frag", reading(files));
    // As the engine's log line holds the compiler's lines, joined by blanks.
    const std::string log = "'' 0:3(14): error: `tme' undeclared 0:3(7): warning: `wave' unused "
                            "0:4(15): error: no matching function for call to `max()'; candidates are: "
                            "0:4(15): error:    float max(float, float) "
                            "0:4(15): error:    vec2 max(vec2, vec2) 0:5(1): error: syntax error";

    // The warning is left out. The two further errors at 0:4 list candidates, so they are folded
    // into the message before them, separated by commas and with their padding removed, and six
    // entries in the log become three problems.
    EXPECT_EQ(said(live::compilerProblems(log, source)),
              (std::vector<std::string>{"Waves.glsl: line 2: `tme' undeclared",
                                        "Waves.glsl: line 3: no matching function for call to `max()'; "
                                        "candidates are: float max(float, float), vec2 max(vec2, vec2)",
                                        "Water.frag: line 3: syntax error"}));
    EXPECT_EQ(said(live::compilerProblems("out of memory", source)),
              std::vector<std::string>{"Water.frag: out of memory"})
        << "a log without a line of its own belongs to the program's source";
}

// The cycle finder: a file that comes around to itself, directly or through others, is named with the
// line of its include that leads around, and the files it goes through.
TEST(IncludeCycles, AreFoundWithTheFilesTheyGoThrough)
{
    const struct
    {
        const char* name;
        Files files;
        // The whole diagnostic expected, or null where the files hold no cycle.
        const char* cycle;
    } cases[] = {
        {"itself", {{"a.glsl", "float a;\n#include \"a.glsl\"\n"}}, "a.glsl: line 2: includes itself"},
        {"through one",
         {{"a.glsl", "#include \"b.glsl\"\n"}, {"b.glsl", "\n#include \"a.glsl\"\n"}},
         "a.glsl: line 1: includes itself through b.glsl"},
        {"through two, reached from outside",
         {{"top.frag", "#include \"a.glsl\"\n"},
          {"a.glsl", "\n\n#include <b.glsl>\n"},
          {"b.glsl", "#include \"c.glsl\"\n"},
          {"c.glsl", "#include \"a.glsl\"\n"}},
         "a.glsl: line 3: includes itself through b.glsl and c.glsl"},
        {"none where two files include the same one",
         {{"top.frag", "#include \"a.glsl\"\n#include \"b.glsl\"\n"},
          {"a.glsl", "#include \"common.glsl\"\n"},
          {"b.glsl", "#include \"common.glsl\"\n"},
          {"common.glsl", "float common;\n"}},
         nullptr},
    };
    for (const auto& c : cases)
    {
        // Splicing starts at top.frag where a case has one. That file is outside the loop in the
        // case through two, so the diagnostic has to name a.glsl and not the file where splicing
        // began.
        const std::string top = c.files.count("top.frag") ? "top.frag" : "a.glsl";
        const live::SplicedSource source = live::splice(top, reading(c.files));
        if (!c.cycle)
        {
            EXPECT_FALSE(source.cycle) << c.name;
            EXPECT_TRUE(source.problems.empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(source.cycle) << c.name;
        EXPECT_EQ(source.cycle->diagnostic(), c.cycle) << c.name;
        // The cycle also has to appear among the problems, once and with nothing beside it.
        EXPECT_EQ(said(source.problems), std::vector<std::string>{c.cycle}) << c.name;
    }
}

TEST(SplicedSource, SaysEveryIncludeThatCannotBeFollowed)
{
    // One source holds all three failures, which shows that splicing goes on past each of them and
    // reports them in line order. The last name contains a blank and must come through whole.
    const Files files{{"Water.frag", "#include \"Gone.glsl\"\n#include\n#include \"Also gone.glsl\"\n"}};
    EXPECT_EQ(said(live::splice("Water.frag", reading(files)).problems),
              (std::vector<std::string>{
                  "Water.frag: line 1: cannot find Gone.glsl",
                  "Water.frag: line 2: #include names no file between quotes or angle brackets",
                  "Water.frag: line 3: cannot find Also gone.glsl"}));
    EXPECT_EQ(said(live::splice("Missing.frag", reading(files)).problems),
              std::vector<std::string>{"cannot find Missing.frag"})
        << "a missing source is for its program's script to place";
}
// The engine reads the version from the first "#version" of the spliced source, wherever it stands.
TEST(SplicedSource, SaysAVersionOfNoNumberAtItsFileAndLine)
{
    // Cut.frag ends right after the word, and Spaced.frag has only blanks after it. In
    // Included.frag the bare directive of Head.glsl lands ahead of the numbered one, so it is the
    // first and gets reported at its own file and line. Given.frag has its number first and the
    // bare one in a comment, and Tabbed.frag shows that a tab may stand before the number.
    const Files files{{"Cut.frag", "#version"},
                      {"Spaced.frag", "#version   \nvoid main() {}\n"},
                      {"Included.frag", "// shared\n#include \"Head.glsl\"\n#version 120\n"},
                      {"Head.glsl", "\n#version\n"},
                      {"Given.frag", "#version 120\n// #version\n"},
                      {"Tabbed.frag", "#version\t100\n"}};
    const auto unversioned = [&](const std::string& file)
    {
        const std::optional<live::Problem> found = live::splice(file, reading(files)).unversioned;
        return found ? found->diagnostic() : "";
    };
    EXPECT_EQ(unversioned("Cut.frag"), "Cut.frag: line 1: #version names no version");
    EXPECT_EQ(unversioned("Spaced.frag"), "Spaced.frag: line 1: #version names no version");
    EXPECT_EQ(unversioned("Included.frag"), "Head.glsl: line 2: #version names no version");
    EXPECT_EQ(unversioned("Given.frag"), "");
    EXPECT_EQ(unversioned("Tabbed.frag"), "");
    // The same finding is listed among the problems too, so a caller that reads only those still
    // sees it.
    EXPECT_EQ(said(live::splice("Cut.frag", reading(files)).problems),
              std::vector<std::string>{"Cut.frag: line 1: #version names no version"});
}
} // namespace
