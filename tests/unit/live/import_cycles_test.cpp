/*
 * Tests the search for cycles among script imports, the wording of what is found, and the reading
 * of import statements from script text. Each graph in the table becomes a lookup function, the
 * search starts at the imported script, and a cycle it returns goes on to the wording together
 * with the importer. Statement reading has its own test on one text.
 */
#include "Live/ImportCycles.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Graph = std::map<std::string, std::vector<std::string>>;

live::ImportsOf importsOf(const Graph& graph)
{
    // The lambda captures the graph by value, so it outlives the caller's map. A script without an
    // entry imports nothing, which lets graphs omit their leaves.
    return [graph](const std::string& script)
    {
        const auto found = graph.find(script);
        return found == graph.end() ? std::vector<std::string>() : found->second;
    };
}

// Scripts by what they import, the script imported, the cycle that importing it runs into and what its
// importer "a" is told of it.
struct Case
{
    const char* name;
    Graph graph;
    std::string imported;
    // Starts and ends with the same script and omits those that only lead to the loop: in
    // ACycleFurtherOn, b imports c, and the cycle is c, d, c. Empty means no cycle, and then the
    // words are not compared.
    std::vector<std::string> cycle;
    std::string words;
};

const Case CASES[] = {
    {"NoImports", {}, "b", {}, ""},
    {"AChain", {{"a", {"b"}}, {"b", {"c"}}}, "b", {}, ""},
    {"ADiamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}}, "b", {}, ""},
    {"Itself", {{"a", {"a"}}}, "a", {"a", "a"}, "imports itself"},
    {"ThroughOne", {{"a", {"b"}}, {"b", {"a"}}}, "b", {"b", "a", "b"}, "imports itself through b"},
    {"ThroughTwo",
     {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}},
     "b",
     {"b", "c", "a", "b"},
     "imports itself through b, c"},
    {"ACycleAfterACleanImport",
     {{"a", {"b"}}, {"b", {"x", "c"}}, {"c", {"a"}}},
     "b",
     {"b", "c", "a", "b"},
     "imports itself through b, c"},
    {"ACycleItImports",
     {{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}},
     "b",
     {"b", "c", "b"},
     "imports b, which imports itself through c"},
    {"ACycleFurtherOn",
     {{"a", {"b"}}, {"b", {"c"}}, {"c", {"d"}}, {"d", {"c"}}},
     "b",
     {"c", "d", "c"},
     "imports b, which reaches c, which imports itself through d"},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ImportCycles : public testing::TestWithParam<Case>
{
};

TEST_P(ImportCycles, AreFoundAndReportedFromTheImporter)
{
    const Case& c = GetParam();
    const std::vector<std::string> cycle = live::importCycleFrom(c.imported, importsOf(c.graph));
    EXPECT_EQ(cycle, c.cycle);
    if (!cycle.empty())
    {
        EXPECT_EQ(live::cycleWords("a", c.imported, cycle), c.words);
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, ImportCycles, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptImports, AreTheImportStatementsOutsideComments)
{
    const std::string text = "import * from \"Base.material\"\n"
                             "// import * from \"Commented.material\"\n"
                             "  import Demo/Base from Plain.material // the parent\n"
                             "/* import * from \"Block.material\"\n"
                             "   import * from \"StillBlock.material\" */ import * from \"After.material\"\n"
                             "material Demo/Child : Demo/Base\n"
                             "{\n"
                             "}\n";
    const std::vector<live::ScriptImport> imports = live::importsIn(text);
    ASSERT_EQ(imports.size(), 3u);
    EXPECT_EQ(imports[0].source, "Base.material");
    EXPECT_EQ(imports[0].line, 1);
    EXPECT_EQ(imports[1].source, "Plain.material");
    EXPECT_EQ(imports[1].line, 3);
    EXPECT_EQ(imports[2].source, "After.material");
    EXPECT_EQ(imports[2].line, 5);
}
} // namespace
