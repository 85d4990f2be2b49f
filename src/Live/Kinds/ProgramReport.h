#pragma once

#include "Live/ReloadKinds.h"

#include <string>
#include <vector>

namespace live
{
// Says how each program that the engine has just built fared, and whether it links with the programs
// that its passes run it with: a failure under the file and line where it is, a success in the
// engine's log.
void reportPrograms(const std::vector<std::string>& programs, ReloadContext& context);
} // namespace live
