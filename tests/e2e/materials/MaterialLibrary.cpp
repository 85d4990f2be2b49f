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
std::vector<std::string> withoutQuadReport(std::vector<std::string> lines)
{
    const auto quad = [](const std::string& line)
    { return line.find("Can't assign material  to the ManualObject Quad") != std::string::npos; };
    lines.erase(std::remove_if(lines.begin(), lines.end(), quad), lines.end());
    return lines;
}
} // namespace

std::vector<std::string> library()
{
    static const std::regex declaration(R"(^material\s+(Demo/\S+))");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(MATERIAL_SCRIPTS_DIR))
    {
        if (entry.path().extension() != ".material")
            continue;
        std::ifstream script(entry.path());
        std::smatch match;
        for (std::string line; std::getline(script, line);)
            if (std::regex_search(line, match, declaration))
                names.push_back(match[1]);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string defaultOf(const std::string& program)
{
    std::ifstream file(fs::path(PROGRAM_DEFAULTS_DIR) / program / "material.txt");
    std::string name;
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
