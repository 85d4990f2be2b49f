#pragma once

#include "Problems.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A GLSL source's #include directives, followed as the engine follows them
// (HighLevelGpuProgram::_resolveIncludes): every "#include" that no "//" before it on its line comments
// out names a file, between quotes or angle brackets, whose text replaces the whole line, its own
// includes followed in turn. The engine marks its splices with #line directives that give an included
// file's lines the including line's number as their source string, and the lines after a nested
// include source string 0, so a compiler's line numbers cannot always be traced back through them. The
// splice here adds no #line and keeps, for each of its lines, the file and the line it comes from.
namespace live
{
struct Include
{
    // Empty where the directive names no file between quotes or brackets, which the engine refuses.
    std::string file;
    int line = 0;
};

// The includes of one file's text, in order, one a line at most (the engine replaces the whole line).
std::vector<Include> includesIn(const std::string& text);

// A file's text by its name; nothing when it cannot be found.
using ReadFile = std::function<std::optional<std::string>(const std::string& file)>;

// Reads a file as the engine does for a resource of `group`.
ReadFile sourceReader(const std::string& group);

struct SourceLine
{
    std::string file;
    int line = 0;
};

struct SplicedSource
{
    // The file spliced.
    std::string file;
    std::string text;
    // Where each line of `text` comes from.
    std::vector<SourceLine> origins;
    // Why the text is not what the engine would compile: an included file that cannot be found, a
    // directive that names none, a file that includes itself, a #version of no number. The engine would
    // refuse the first two, follow the third until its stack overflows, and throw a standard exception
    // for the last.
    std::vector<Problem> problems;
    // The first of those problems that is a file including itself, if any.
    std::optional<Problem> cycle;
    // The first directive that names no file, if any: the engine opens a file of no name for it, and throws.
    std::optional<Problem> unnamed;
    // The first "#version", where no number follows it on its line: the engine reads the version past the
    // end of a source that ends there.
    std::optional<Problem> unversioned;
};

// `file` with its includes spliced in. A file that cannot be read itself is a problem of no file,
// for the caller to place.
SplicedSource splice(const std::string& file, const ReadFile& read);

// Where a compiler's line number in a spliced text comes from; past its end, the top file's line.
SourceLine originOf(const SplicedSource& source, int line);
} // namespace live
