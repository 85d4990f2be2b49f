#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace live
{
// A script in one resource group.
struct ScriptFile
{
    std::string name;
    std::string group;

    bool operator<(const ScriptFile& other) const
    {
        return std::tie(name, group) < std::tie(other.name, other.group);
    }
    bool operator==(const ScriptFile& other) const { return name == other.name && group == other.group; }
};

// Adds `script` to `scripts` unless it is there already, or is none (a resource made in code has no
// script).
inline void addOnce(std::vector<ScriptFile>& scripts, const ScriptFile& script)
{
    if (!script.name.empty() && std::find(scripts.begin(), scripts.end(), script) == scripts.end())
        scripts.push_back(script);
}
} // namespace live
