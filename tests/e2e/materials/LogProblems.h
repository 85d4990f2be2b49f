#pragma once

#include <string>
#include <vector>

namespace materials
{

// The lines of an engine log that report a problem: an error, a warning, a failed compile or link, a
// missing or invalid resource. The log file carries no level, so the words tell.
std::vector<std::string> problemLines(const std::string& log);

} // namespace materials
