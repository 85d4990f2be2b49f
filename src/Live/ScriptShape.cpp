/*
 * Looks at a script's text without parsing it, to tell shapes that the script compiler cannot
 * take. The checks first blank out comments and quoted strings, so that braces, dollar signs and
 * words inside them do not count, and then scan what is left. Lines are counted from 1, which
 * leaves 0 free to mean that nothing was found.
 */
#include "ScriptShape.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace live
{
namespace
{
// The text with its comments and quoted strings as spaces, line ends kept, as the engine's lexer sees
// them: "//" to the end of the line, "/*" to "*/", and a quote to the next quote. One pass, since every
// script of a library is read so at start.
std::string codeOf(const std::string& text)
{
    // Blanking in place keeps every offset and line the same as in the text, which definesAtTop
    // relies on when it cuts lines from one by positions found in the other.
    std::string code = text;
    const size_t size = code.size();
    for (size_t at = 0; at < size;)
    {
        const char next = at + 1 < size ? code[at + 1] : '\0';
        size_t end = std::string::npos;
        // The end found is the line break itself, so it stays; on a last line without one, npos is
        // cut to the size below.
        if (code[at] == '/' && next == '/')
            end = code.find('\n', at);
        else if (code[at] == '/' && next == '*')
            end = code.find("*/", at + 2) == std::string::npos ? size : code.find("*/", at + 2) + 2;
        else if (code[at] == '"')
            end = code.find('"', at + 1) == std::string::npos ? size : code.find('"', at + 1) + 1;
        else
        {
            ++at;
            continue;
        }
        end = std::min(end, size);
        for (; at < end; ++at)
        {
            if (code[at] != '\n')
                code[at] = ' ';
        }
    }
    return code;
}

int nestedTooDeepIn(const std::string& code, int bound)
{
    int depth = 0;
    int line = 1;
    for (const char c : code)
    {
        if (c == '\n')
            ++line;
        else if (c == '{' && ++depth > bound)
            return line;
        else if (c == '}' && depth > 0)
            --depth;
    }
    return 0;
}

int leftOpenAroundVariablesIn(const std::string& code)
{
    std::vector<size_t> open;
    for (size_t at = 0; at < code.size(); ++at)
    {
        if (code[at] == '{')
            open.push_back(at);
        else if (code[at] == '}' && !open.empty())
            open.pop_back();
    }
    if (open.empty() || code.find('$', open.front()) == std::string::npos)
        return 0;
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + open.front(), '\n'));
}
} // namespace

int lineNestedTooDeep(const std::string& text, int bound)
{
    return nestedTooDeepIn(codeOf(text), bound);
}

std::string nestedTooDeep()
{
    return "blocks nest deeper than " + std::to_string(NESTING_BOUND) + " levels";
}

int lineLeftOpenAroundVariables(const std::string& text)
{
    return leftOpenAroundVariablesIn(codeOf(text));
}

std::string leftOpenAroundVariables()
{
    return "this block is not closed, and the script uses $variables";
}

RefusedShape refusedShape(const std::string& text)
{
    const std::string code = codeOf(text);
    if (const int line = nestedTooDeepIn(code, NESTING_BOUND))
        return {line, nestedTooDeep()};
    if (const int line = leftOpenAroundVariablesIn(code))
        return {line, leftOpenAroundVariables()};
    return {};
}

bool onlyImports(const std::string& text)
{
    std::istringstream lines(codeOf(text));
    bool imports = false;
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        // One other first word settles it, while a text with no import at all also ends as false.
        if (first != "import")
            return false;
        imports = true;
    }
    return imports;
}

bool definesAtTop(const std::string& text, const std::string& name)
{
    const std::string code = codeOf(text);
    int depth = 0;
    size_t start = 0;
    while (start < code.size())
    {
        const size_t end = std::min(code.find('\n', start), code.size());
        if (depth == 0)
        {
            // The words come from the text itself, since a quoted name is blank in the code. Depth
            // is taken before the line's own braces, so "material A {" still counts as top.
            std::istringstream words(text.substr(start, end - start));
            std::string word;
            words >> word;
            if (word == "abstract")
                words >> word;
            if (words >> word && (word == name || word == "\"" + name + "\""))
                return true;
        }
        for (size_t at = start; at < end; ++at)
            depth += code[at] == '{' ? 1 : code[at] == '}' && depth > 0 ? -1 : 0;
        start = end + 1;
    }
    return false;
}

std::string withEmptyBlock(const std::string& text)
{
    // Added at the end, the block leaves the script's line numbers alone; the leading line break
    // keeps it out of a closing "//" comment.
    return text + "\nabstract material \"imports only\"\n{\n}\n";
}
} // namespace live
