#include "Actions.h"

#include "Live/Dependents.h"
#include "Live/Problems.h"
#include "Live/ScriptReload.h"
#include "ProgramReport.h"

#include <algorithm>

namespace live
{
namespace
{
// Returns the programs that the script defines now.
std::vector<std::string> reloadOneScript(const std::string& name, const std::string& group,
                                         ReloadContext& context)
{
    EngineMessages messages(context.log);
    const ScriptReload::Result result = context.scripts.reload(name, group, context.scene);
    context.problems.report("script " + name + " in " + group, result.errors);
    if (result.errors.empty())
        Problems::logReloaded(name, "defined again in group " + group);
    reportPrograms(result.programs, context);
    return result.programs;
}
} // namespace

// The materials of other scripts copied the default parameters of a program when they were read: the
// scripts whose materials run a program defined again are read again too, each once.
void reloadScriptAndDependents(const std::string& name, const std::string& group, ReloadContext& context)
{
    using Script = std::pair<std::string, std::string>;
    std::vector<Script> toRead{{name, group}};
    std::vector<Script> read;
    while (!toRead.empty())
    {
        const Script script = toRead.back();
        toRead.pop_back();
        if (std::find(read.begin(), read.end(), script) != read.end())
            continue;
        read.push_back(script);
        for (const Ogre::MaterialPtr& material :
             materialsRunning(reloadOneScript(script.first, script.second, context)))
        {
            if (!material->getOrigin().empty())
                toRead.push_back({material->getOrigin(), material->getGroup()});
        }
    }
}

void reloadScripts(const SavedFile& file, ReloadContext& context)
{
    for (const std::string& group : file.groups)
        reloadScriptAndDependents(file.name, group, context);
}
} // namespace live
