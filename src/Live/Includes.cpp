#include "Includes.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <cctype>

namespace live
{
namespace
{
const std::string DIRECTIVE = "#include";

int lineAt(const std::string& text, size_t at)
{
    return static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
}

bool commentedOut(const std::string& text, size_t at)
{
    const size_t lineStart = text.rfind('\n', at);
    const size_t comment = text.rfind("//", at);
    return comment != std::string::npos && (lineStart == std::string::npos || comment > lineStart);
}

// The name between the first quote (or else angle bracket) on the directive's line and its closing one,
// which the engine looks for past the line too.
std::string nameAfter(const std::string& text, size_t after, size_t lineEnd)
{
    char close = '"';
    size_t open = text.find('"', after);
    if (open == std::string::npos || open > lineEnd)
    {
        close = '>';
        open = text.find('<', after);
        if (open == std::string::npos || open > lineEnd)
            return {};
    }
    const size_t end = text.find(close, open + 1);
    return end == std::string::npos ? std::string() : text.substr(open + 1, end - open - 1);
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string cycleWords(const std::vector<std::string>& through)
{
    if (through.empty())
        return "includes itself";
    std::string words = "includes itself through " + through.front();
    for (size_t i = 1; i < through.size(); ++i)
        words += (i + 1 == through.size() ? " and " : ", ") + through[i];
    return words;
}

class Splicer
{
public:
    Splicer(SplicedSource& out, const ReadFile& read) : mOut(out), mRead(read) {}

    void add(const std::string& file, const std::string& text)
    {
        mStack.push_back(file);
        const std::vector<Include> includes = includesIn(text);
        const std::vector<std::string> lines = linesOf(text);
        auto next = includes.begin();
        for (int line = 1; line <= static_cast<int>(lines.size()); ++line)
        {
            if (next != includes.end() && next->line == line)
                include(file, *next++);
            else
                keep(file, line, lines[line - 1]);
        }
        mStack.pop_back();
    }

private:
    void keep(const std::string& file, int line, const std::string& text)
    {
        mOut.text += text + "\n";
        mOut.origins.push_back({file, line});
    }

    void include(const std::string& file, const Include& directive)
    {
        if (directive.file.empty())
        {
            const Problem found{file, directive.line,
                                "#include names no file between quotes or angle brackets"};
            if (!mOut.unnamed)
                mOut.unnamed = found;
            return problem(found);
        }
        const auto onStack = std::find(mStack.begin(), mStack.end(), directive.file);
        if (onStack != mStack.end())
            return cycle(onStack, directive.line);
        const std::optional<std::string> text = mRead(directive.file);
        if (!text)
            return problem({file, directive.line, "cannot find " + directive.file});
        mLines.push_back(directive.line);
        add(directive.file, *text);
        mLines.pop_back();
    }

    // The files from `start` to the top of the stack include one another around to `start`; the top one
    // at `line`.
    void cycle(std::vector<std::string>::const_iterator start, int line)
    {
        const size_t at = start - mStack.cbegin();
        // The line of the first file's include that leads around: of the next file, or of itself.
        if (at + 1 < mStack.size())
            line = mLines[at];
        const Problem found{*start, line, cycleWords({start + 1, mStack.cend()})};
        if (!mOut.cycle)
            mOut.cycle = found;
        problem(found);
    }

    void problem(const Problem& found)
    {
        if (std::find(mOut.problems.begin(), mOut.problems.end(), found) == mOut.problems.end())
            mOut.problems.push_back(found);
    }

    SplicedSource& mOut;
    const ReadFile& mRead;
    std::vector<std::string> mStack;
    // For each file on the stack but the top, the line of its include of the next.
    std::vector<int> mLines;
};
} // namespace

std::vector<Include> includesIn(const std::string& text)
{
    std::vector<Include> includes;
    size_t at = text.find(DIRECTIVE);
    while (at != std::string::npos)
    {
        const size_t after = at + DIRECTIVE.size();
        if (commentedOut(text, at))
        {
            at = text.find(DIRECTIVE, after);
            continue;
        }
        const size_t lineEnd = text.find('\n', after);
        includes.push_back({nameAfter(text, after, lineEnd), lineAt(text, at)});
        at = lineEnd == std::string::npos ? lineEnd : text.find(DIRECTIVE, lineEnd);
    }
    return includes;
}

namespace
{
// The engine reads a program's GLSL version from the nine characters after the first "#version" of its
// source, wherever that stands, and throws std::out_of_range when the source ends sooner. A "#version"
// with no number after it on its line is refused, at its line, before the engine reads it.
std::optional<Problem> versionNamedNone(const SplicedSource& source)
{
    const size_t at = source.text.find("#version");
    if (at == std::string::npos)
        return std::nullopt;
    const size_t number = source.text.find_first_not_of(" \t", at + 8);
    if (number < source.text.size() && std::isdigit(static_cast<unsigned char>(source.text[number])))
        return std::nullopt;
    const int line = 1 + static_cast<int>(std::count(source.text.begin(), source.text.begin() + at, '\n'));
    const SourceLine origin = originOf(source, line);
    return Problem{origin.file, origin.line, "#version names no version"};
}
} // namespace

SplicedSource splice(const std::string& file, const ReadFile& read)
{
    SplicedSource out;
    out.file = file;
    const std::optional<std::string> text = read(file);
    if (!text)
    {
        out.problems.push_back({"", 0, "cannot find " + file});
        return out;
    }
    Splicer(out, read).add(file, *text);
    out.unversioned = versionNamedNone(out);
    if (out.unversioned)
        out.problems.push_back(*out.unversioned);
    return out;
}

SourceLine originOf(const SplicedSource& source, int line)
{
    if (line >= 1 && line <= static_cast<int>(source.origins.size()))
        return source.origins[line - 1];
    return {source.file, line};
}

ReadFile sourceReader(const std::string& group)
{
    return [group](const std::string& file) -> std::optional<std::string>
    {
        // The engine throws for an empty name rather than finding nothing.
        if (file.empty())
            return std::nullopt;
        Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(file, group, nullptr, false);
        if (!stream)
            return std::nullopt;
        return stream->getAsString();
    };
}
} // namespace live
