#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace live
{
// Whether `names` (of materials, programs, files...) holds `name`.
inline bool listed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Adds `name` to `names` unless it is there already.
inline void addOnce(std::vector<std::string>& names, const std::string& name)
{
    if (!listed(names, name))
        names.push_back(name);
}
} // namespace live
