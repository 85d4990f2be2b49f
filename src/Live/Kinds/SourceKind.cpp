#include "Actions.h"

#include "Live/Dependents.h"
#include "Live/ProgramCheck.h"
#include "Live/ProgramLinks.h"

#include <algorithm>

namespace live
{
namespace
{
// The scripts build the programs as a fresh start does, with every parameter they give them: a program
// that failed kept none, and one that compiled before may take parameters it had no use for then.
void buildAgainFromScripts(const std::vector<Ogre::GpuProgramPtr>& programs, ReloadContext& context)
{
    reloadScriptSet(scriptsDefining(programs), context);
}
} // namespace

// The programs are compiled aside from the files first, with every program that reading their scripts
// again builds too: while one that works now would fail, all stay as they are, and the scene keeps the
// last picture that worked.
void reloadSources(const SavedFile& file, ReloadContext& context)
{
    std::vector<Ogre::GpuProgramPtr> programs = programsFrom(file.name);
    for (const Ogre::GpuProgramPtr& attaching : programsAttaching(file.name))
    {
        if (std::find(programs.begin(), programs.end(), attaching) == programs.end())
            programs.push_back(attaching);
    }
    if (programs.empty())
        return;
    const std::vector<Ogre::GpuProgramPtr> rebuilt = programsBuiltBy(scriptsBuilding(programs));
    if (!checkPrograms(rebuilt, CheckFrom::Files, context.problems, context.log).breaksWhatWorks)
        buildAgainFromScripts(programs, context);
}
} // namespace live
