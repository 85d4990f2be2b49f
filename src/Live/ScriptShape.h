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
