#include "ProgramReport.h"

#include "Live/Problems.h"
#include "Live/ProgramCheck.h"
#include "Live/ProgramLinks.h"
#include "Live/ScriptReload.h"

#include <OgreGpuProgramManager.h>

#include <algorithm>

namespace live
{
void reportPrograms(const std::vector<std::string>& programs, ReloadContext& context)
{
    std::vector<Ogre::GpuProgramPtr> built;
    for (const std::string& name : programs)
    {
        Ogre::GpuProgramPtr program = Ogre::GpuProgramManager::getSingleton().getByName(name);
        // A unified program that has none to run is never built.
        if (program && (program->isLoaded() || program->hasCompileError() || isUnified(*program)))
            built.push_back(program);
        // Defined again and built by no frame since, as a fresh start leaves a program that nothing shows:
        // what was said of its old definition has gone with it.
        else
            context.problems.report(programCause(name), {});
    }
    const Checked checked =
        checkPrograms(built, CheckFrom::Built, context.scripts.index(), context.problems, context.log);
    for (const Ogre::GpuProgramPtr& program : built)
    {
        const std::string& name = program->getName();
        if (std::find(checked.compiled.begin(), checked.compiled.end(), name) != checked.compiled.end())
            Problems::logReloaded(program->getSourceFile(), "program " + name + " compiled");
    }
}
} // namespace live
