#include "Live/ScriptShape.h"

#include <gtest/gtest.h>

namespace
{
std::string nested(int levels)
{
    std::string text = "material Deep\n";
    for (int level = 0; level < levels; ++level)
        text += "{\n";
    for (int level = 0; level < levels; ++level)
        text += "}\n";
    return text;
}

TEST(LineNestedTooDeep, IsTheLineOfTheBraceThatPassesTheBound)
{
    EXPECT_EQ(live::lineNestedTooDeep(nested(3), 3), 0);
    EXPECT_EQ(live::lineNestedTooDeep(nested(4), 3), 5);
    EXPECT_EQ(live::lineNestedTooDeep(nested(live::NESTING_BOUND)), 0);
    EXPECT_EQ(live::lineNestedTooDeep(nested(30000)), live::NESTING_BOUND + 2);
    // Closed blocks do not add up, and a stray closing brace does not lower the count below zero.
    EXPECT_EQ(live::lineNestedTooDeep("}}}\na {\n}\nb {\nc {\n}\n}\n", 1), 5);
}

TEST(LineNestedTooDeep, LeavesOutCommentsAndQuotedStrings)
{
    const std::string text = "a\n{\n"
                             "    // {{{{\n"
                             "    /* {{{{\n"
                             "       {{{{ */\n"
                             "    name \"{{{{\"\n"
                             "}\n";
    EXPECT_EQ(live::lineNestedTooDeep(text, 1), 0);
    EXPECT_EQ(live::lineNestedTooDeep("a /* unclosed {\n{\n", 0), 0);
}

TEST(OnlyImports, IsAScriptOfImportStatementsAndCommentsAlone)
{
    EXPECT_TRUE(live::onlyImports("import Foo/Bar from \"Other.material\"\n"));
    EXPECT_TRUE(live::onlyImports(
        "// imports\n\nimport * from \"A.material\"\n/* and */ import B from \"B.material\""));
    EXPECT_FALSE(live::onlyImports(""));
    EXPECT_FALSE(live::onlyImports("// import Foo from \"Other.material\"\n"));
    EXPECT_FALSE(live::onlyImports("import Foo from \"Other.material\"\nmaterial Bar\n{\n}\n"));
}
TEST(DefinesAtTop, FindsABlocksNameOutsideEveryOtherBlock)
{
    const std::string text = "// material Commented\n"
                             "material Demo/Base\n"
                             "{\n"
                             "    technique Inner\n"
                             "    {\n"
                             "    }\n"
                             "}\n"
                             "abstract pass Shared\n"
                             "{\n"
                             "}\n"
                             "material \"Quoted Name\" : Demo/Base\n"
                             "{\n"
                             "}\n";
    EXPECT_TRUE(live::definesAtTop(text, "Demo/Base"));
    EXPECT_TRUE(live::definesAtTop(text, "Shared"));
    EXPECT_FALSE(live::definesAtTop(text, "Inner"));
    EXPECT_FALSE(live::definesAtTop(text, "Commented"));
    EXPECT_FALSE(live::definesAtTop(text, "Foo/Bar"));
}
} // namespace
