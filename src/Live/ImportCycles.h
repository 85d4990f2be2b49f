#pragma once

#include <functional>
#include <string>
#include <vector>

// The engine follows a script's imports without looking for cycles: a script that imports itself,
// directly or through others, recurses until the stack overflows. These find such a cycle in the
// scripts' texts before the engine reads them.
namespace live
{
// An `import <what> from <source>` statement of a script.
struct ScriptImport
{
    // The name of the object imported, or "*" for all.
    std::string what;
    std::string source;
    int line;
};

// The import statements of a script's text, comments left out.
std::vector<ScriptImport> importsIn(const std::string& text);

using ImportsOf = std::function<std::vector<std::string>(const std::string& script)>;

// The first cycle that importing `script` runs into: the scripts on it in import order, the first one
// again at the end ({"a", "b", "a"}); empty where there is none.
std::vector<std::string> importCycleFrom(const std::string& script, const ImportsOf& importsOf);

// What the script `importer` is told of its import of `imported`, which runs into `cycle`: "imports
// itself through b.material", or "imports b.material, which imports itself through c.material".
std::string cycleWords(const std::string& importer, const std::string& imported,
                       const std::vector<std::string>& cycle);
} // namespace live
