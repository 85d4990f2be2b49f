#include "HeadlessEngine.h"
#include "Live/ScriptShape.h"

#include <OgreScriptCompiler.h>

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

// The smallest script that the engine's compiler does not survive: a variable in a block inside a block
// that is never closed.
const char* const LEFT_OPEN = "a\n{\n    b\n    {\n        c $v\n    }\n";

void compile(const std::string& text)
{
    std::string copy = text;
    Ogre::DataStreamPtr stream =
        std::make_shared<Ogre::MemoryDataStream>("Open.material", &copy[0], copy.size(), false, true);
    Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, "General");
}

TEST(LineLeftOpenAroundVariables, IsTheShapeThatCrashesTheCompiler)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    media::HeadlessEngine engine("");
    EXPECT_DEATH(compile(LEFT_OPEN), "");
    EXPECT_EQ(live::lineLeftOpenAroundVariables(LEFT_OPEN), 2);
    // Closed, or left open with no variable, the compiler survives it.
    const std::string closed = std::string(LEFT_OPEN) + "}\n";
    const std::string plain = "a\n{\n    b\n    {\n        c 1\n    }\n";
    compile(closed);
    compile(plain);
    EXPECT_EQ(live::lineLeftOpenAroundVariables(closed), 0);
    EXPECT_EQ(live::lineLeftOpenAroundVariables(plain), 0);
}

TEST(LineLeftOpenAroundVariables, IsTheOutermostBraceLeftOpenWithAVariableAfterIt)
{
    EXPECT_EQ(live::lineLeftOpenAroundVariables("a\n{\n    b\n    {\n        c\n        {\n d $v\n"), 2);
    // A variable before the block left open, or in a comment or quotes after it, is none of its own.
    EXPECT_EQ(live::lineLeftOpenAroundVariables("a\n{\n    c $v\n}\nb\n{\n"), 0);
    EXPECT_EQ(live::lineLeftOpenAroundVariables("a\n{\n    // $v\n    c \"$v\"\n"), 0);
    // A stray closing brace leaves nothing open.
    EXPECT_EQ(live::lineLeftOpenAroundVariables("a\n{\n    c $v\n}\n}\n"), 0);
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
