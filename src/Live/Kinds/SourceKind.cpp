#include "Actions.h"

#include "Live/ProgramCheck.h"
#include "Live/ScriptReload.h"

namespace live
{
// The programs are compiled aside from the files first, with every program that reading their scripts
// again builds too: while one that works now would fail, all stay as they are, and the scene keeps the
// last picture that worked. The scripts build the programs as a fresh start does, with every parameter
// they give them: a program that failed kept none, and one that compiled before may take parameters it
// had no use for then.
void reloadSources(const SavedFile& file, ReloadContext& context)
{
    DependencyIndex& index = context.scripts.index();
    const std::vector<Ogre::GpuProgramPtr> programs = index.programsFrom(file.name);
    index.noteSourceSaved(file.name);
    if (programs.empty())
        return;
    const std::vector<ScriptFile> scripts = index.scriptsBuilding(programs);
    const std::vector<Ogre::GpuProgramPtr> rebuilt = index.programsBuiltBy(scripts);
    if (checkPrograms(rebuilt, CheckFrom::Files, index, context.problems, context.log).breaksWhatWorks)
        return;
    std::vector<ScriptFile> defining;
    for (const Ogre::GpuProgramPtr& program : programs)
        addOnce(defining, {program->getOrigin(), program->getGroup()});
    reloadScriptSet(defining, context);
}
} // namespace live
