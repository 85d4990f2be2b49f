/*
 * Reads the material scripts and the programs' run folders from disk, and filters run output down
 * to what matters for a material. The name list and the clock check both go through one scan of
 * the script directory, repeated on each call; both report filters end by dropping the quad's
 * line.
 */
#include "MaterialLibrary.h"

#include "LogProblems.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace materials
{

namespace
{
// The two spaces in the text are where an empty material name stood, so the same report with a
// name in it is kept.
std::vector<std::string> withoutQuadReport(std::vector<std::string> lines)
{
    const auto quad = [](const std::string& line)
    { return line.find("Can't assign material  to the ManualObject Quad") != std::string::npos; };
    lines.erase(std::remove_if(lines.begin(), lines.end(), quad), lines.end());
    return lines;
}

// Anchored at the line's start, so an indented or commented declaration does not count; "material
// Demo/A : Demo/B" yields "Demo/A".
const std::regex DECLARATION(R"(^material\s+(Demo/\S+))");

// Each material script of the library with the materials it declares.
std::vector<std::pair<fs::path, std::vector<std::string>>> scripts()
{
    std::vector<std::pair<fs::path, std::vector<std::string>>> all;
    for (const auto& entry : fs::directory_iterator(MATERIAL_SCRIPTS_DIR))
    {
        if (entry.path().extension() != ".material")
            continue;
        std::ifstream script(entry.path());
        std::vector<std::string> names;
        std::smatch match;
        for (std::string line; std::getline(script, line);)
            if (std::regex_search(line, match, DECLARATION))
                names.push_back(match[1]);
        all.emplace_back(entry.path(), names);
    }
    return all;
}
} // namespace

std::vector<std::string> library()
{
    std::vector<std::string> names;
    for (const auto& script : scripts())
        names.insert(names.end(), script.second.begin(), script.second.end());
    // Directory iteration has no set order; sorting keeps the list alike from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

bool movesWithTime(const std::string& material)
{
    static const std::regex clock(R"(param_named_auto\s+\S+\s+\w*time)");
    for (const auto& script : scripts())
    {
        if (std::find(script.second.begin(), script.second.end(), material) == script.second.end())
            continue;
        std::ostringstream text;
        text << std::ifstream(script.first).rdbuf();
        // The whole script is searched, so a material counts as moving if a neighbour in its
        // script uses the clock.
        return std::regex_search(text.str(), clock);
    }
    return false;
}

std::string defaultOf(const std::string& program)
{
    std::ifstream file(fs::path(PROGRAM_DEFAULTS_DIR) / program / "material.txt");
    std::string name;
    // The last line that is not empty wins; a file that cannot be opened gives an empty name.
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            name = line;
    return name;
}

std::vector<std::string> logProblems(const std::string& log)
{
    return withoutQuadReport(problemLines(log));
}

std::vector<std::string> errorLines(const std::string& standardError)
{
    std::vector<std::string> all;
    std::istringstream in(standardError);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return withoutQuadReport(all);
}

} // namespace materials
