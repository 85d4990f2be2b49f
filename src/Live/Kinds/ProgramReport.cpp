#include "ProgramReport.h"

#include "Live/Problems.h"
#include "Live/ProgramCheck.h"
#include "Live/ProgramLinks.h"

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
        else
            // Defined again and not built: what the last build of it found is not known of this one, and
            // is found again when a material that runs it is loaded.
            context.problems.report("program " + name, {});
    }
    const Checked checked = checkPrograms(built, CheckFrom::Built, context.problems, context.log);
    for (const Ogre::GpuProgramPtr& program : built)
    {
        const std::string& name = program->getName();
        if (std::find(checked.compiled.begin(), checked.compiled.end(), name) != checked.compiled.end())
            Problems::logReloaded(program->getSourceFile(), "program " + name + " compiled");
    }
}
} // namespace live
