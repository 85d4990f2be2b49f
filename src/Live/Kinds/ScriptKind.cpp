#include "Actions.h"

#include "Live/MaterialSelection.h"
#include "Live/Problems.h"
#include "Live/ProgramCheck.h"
#include "Live/ScriptReload.h"
#include "ProgramReport.h"

#include <algorithm>

namespace live
{
namespace
{
// Returns the scripts to read again for what the read changed.
std::vector<ScriptFile> reloadOneScript(const ScriptFile& script, ReloadContext& context)
{
    // What the engine says as the script's definitions are bound again follows from the read, which says
    // it in its own words.
    const EngineMessages held(context.log);
    const ScriptReload::Result result = context.scripts.reload(script, context.scene);
    context.problems.report(scriptCause(script), result.problems);
    if (!result.used)
        return {};
    Problems::logReloaded(script.name, "defined again in group " + script.group);
    context.selection.defined(result.materials, context.problems);
    reportPrograms(result.programs, context);
    // A program that the script no longer defines has nothing left to say.
    for (const std::string& program : result.programsBefore)
    {
        if (std::find(result.programs.begin(), result.programs.end(), program) == result.programs.end())
            context.problems.report(programCause(program), {});
    }
    return result.dependents;
}
} // namespace

std::vector<ScriptFile> reloadScriptSet(const std::vector<ScriptFile>& scripts, ReloadContext& context)
{
    std::vector<ScriptFile> toRead(scripts.rbegin(), scripts.rend());
    std::vector<ScriptFile> read;
    while (!toRead.empty())
    {
        const ScriptFile script = toRead.back();
        toRead.pop_back();
        if (std::find(read.begin(), read.end(), script) != read.end())
            continue;
        read.push_back(script);
        const std::vector<ScriptFile> dependents = reloadOneScript(script, context);
        toRead.insert(toRead.end(), dependents.rbegin(), dependents.rend());
    }
    return read;
}

void reloadScripts(const SavedFile& file, ReloadContext& context)
{
    std::vector<ScriptFile> scripts;
    for (const std::string& group : file.groups)
        scripts.push_back({file.name, group});
    reloadScriptSet(scripts, context);
}
} // namespace live
