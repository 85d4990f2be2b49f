#pragma once

#include <string>

// What a script's text is shaped like, found before the engine's script compiler reads it: shapes that the
// compiler does not survive are refused in its place.
namespace live
{
// The compiler recurses once a nesting level, and about 30,000 levels overflow its stack; 10,000 survive.
// This bound leaves it room.
constexpr int NESTING_BOUND = 1000;

// The line of the opening brace that nests a block deeper than `bound` in a script's text, comments and
// quoted strings left out; 0 where none does.
int lineNestedTooDeep(const std::string& text, int bound = NESTING_BOUND);
// What a script nested so is told, at that line.
std::string nestedTooDeep();

// The line of the outermost brace that the text leaves open, where a variable ("$name") stands after
// it; 0 where none does. The compiler takes a block left open for a property, and looks a variable up
// through the blocks around it as though each were a block: one inside a property, it crashes.
int lineLeftOpenAroundVariables(const std::string& text);
// What a script left open so is told, at that line.
std::string leftOpenAroundVariables();

// A shape of the text that the compiler does not survive, and what it is told: nesting too deep, or a
// block left open around variables, at its line; line 0 where the text has neither.
struct RefusedShape
{
    int line = 0;
    std::string what;
};
RefusedShape refusedShape(const std::string& text);

// Whether the text holds import statements and nothing else but comments: the compiler, having taken the
// imports out, reads its error for an import that does not resolve from the script's first block, which
// such a script does not have.
bool onlyImports(const std::string& text);

// Whether the text defines a block of the name at its top ("material <name>", "abstract pass <name>"):
// where an import names an object that its script does not, the compiler reads its error from the
// importing script's first block, and a script imported that only imports has none either.
bool definesAtTop(const std::string& text, const std::string& name);

// The text given to the compiler in place of one that only imports: the same imports, then a block that
// defines nothing (an abstract one, which the compiler leaves untranslated).
std::string withEmptyBlock(const std::string& text);
} // namespace live
