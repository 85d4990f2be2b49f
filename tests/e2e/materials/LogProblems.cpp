#include "LogProblems.h"

#include <regex>
#include <sstream>

namespace materials
{

std::vector<std::string> problemLines(const std::string& log)
{
    // Whole words only: the GL extension list names GL_KHR_no_error and the like. The driver's messages
    // about a shader come after "GLSL link result" or a compile log heading, whatever their words.
    static const std::regex problem(
        R"(\b(error|errors|warning|warnings|fail|failed|exception|can't|cannot|unable|invalid|deprecated)\b)"
        R"(|GLSL link result|compile log)",
        std::regex::icase);
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, problem))
            lines.push_back(line);
    return lines;
}

} // namespace materials
