#pragma once

#include <string>
#include <tuple>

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
} // namespace live
