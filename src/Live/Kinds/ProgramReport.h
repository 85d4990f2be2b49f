#pragma once

#include <string>
#include <vector>

namespace live
{
class EngineMessages;
class Problems;

// Says how each program fared: a failure under its source file's name in the compiler's words, a
// success in the engine's log.
void reportPrograms(const std::vector<std::string>& programs, const EngineMessages& messages,
                    Problems& problems);
} // namespace live
