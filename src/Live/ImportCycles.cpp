#include "ImportCycles.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace live
{
namespace
{
// The line without its comments; `inBlock` carries a /* comment on to the next line.
std::string withoutComments(const std::string& line, bool& inBlock)
{
    std::string kept;
    for (size_t at = 0; at < line.size(); ++at)
    {
        if (inBlock)
        {
            if (line.compare(at, 2, "*/") == 0)
            {
                inBlock = false;
                ++at;
            }
        }
        else if (line.compare(at, 2, "//") == 0)
        {
            break;
        }
        else if (line.compare(at, 2, "/*") == 0)
        {
            inBlock = true;
            ++at;
        }
        else
        {
            kept += line[at];
        }
    }
    return kept;
}

std::string unquoted(const std::string& word)
{
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
        return word.substr(1, word.size() - 2);
    return word;
}

// Depth first, keeping the path that leads to the script in hand: a script met again on the path
// closes a cycle.
bool findCycle(const std::string& script, const ImportsOf& importsOf, std::vector<std::string>& path,
               std::set<std::string>& done, std::vector<std::string>& cycle)
{
    const auto onPath = std::find(path.begin(), path.end(), script);
    if (onPath != path.end())
    {
        cycle.assign(onPath, path.end());
        cycle.push_back(script);
        return true;
    }
    if (!done.insert(script).second)
        return false;
    path.push_back(script);
    for (const std::string& imported : importsOf(script))
    {
        if (findCycle(imported, importsOf, path, done, cycle))
            return true;
    }
    path.pop_back();
    return false;
}

// "itself", or "itself through b.material, c.material", for a cycle that starts at its importer.
std::string itselfThrough(const std::vector<std::string>& cycle)
{
    std::string words = "itself";
    for (size_t at = 1; at + 1 < cycle.size(); ++at)
        words += (at == 1 ? " through " : ", ") + cycle[at];
    return words;
}
} // namespace

std::vector<ScriptImport> importsIn(const std::string& text)
{
    std::vector<ScriptImport> imports;
    // Most scripts import nothing: every script that another imports is read for its imports on each
    // read of an importer.
    if (text.find("import") == std::string::npos)
        return imports;
    std::istringstream lines(text);
    std::string line;
    bool inBlock = false;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        std::istringstream words(withoutComments(line, inBlock));
        std::string keyword, what, from, source;
        if (words >> keyword >> what >> from >> source && keyword == "import" && from == "from")
            imports.push_back({unquoted(what), unquoted(source), number});
    }
    return imports;
}

std::vector<std::string> importCycleFrom(const std::string& script, const ImportsOf& importsOf)
{
    std::vector<std::string> path, cycle;
    std::set<std::string> done;
    findCycle(script, importsOf, path, done, cycle);
    return cycle;
}

std::string cycleWords(const std::string& importer, const std::string& imported,
                       const std::vector<std::string>& cycle)
{
    const auto at = std::find(cycle.begin(), cycle.end(), importer);
    if (at != cycle.end())
    {
        // The same cycle, read from the importer round to the importer.
        std::vector<std::string> fromImporter(at, cycle.end() - 1);
        fromImporter.insert(fromImporter.end(), cycle.begin(), at + 1);
        return "imports " + itselfThrough(fromImporter);
    }
    const std::string which =
        cycle.front() == imported ? "which" : "which reaches " + cycle.front() + ", which";
    return "imports " + imported + ", " + which + " imports " + itselfThrough(cycle);
}
} // namespace live
