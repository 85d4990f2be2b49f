#include "Actions.h"

#include "Live/Dependents.h"
#include "Live/Problems.h"
#include "ProgramReport.h"

namespace live
{
void reloadSources(const SavedFile& file, ReloadContext& context)
{
    const std::vector<Ogre::GpuProgramPtr> programs = programsFrom(file.name);
    if (programs.empty())
        return;
    EngineMessages messages(context.log);
    std::vector<std::string> names;
    for (const Ogre::GpuProgramPtr& program : programs)
    {
        // The program keeps the text it read last, even after a failed compile; naming its file again
        // makes it read the file anew.
        program->unload();
        program->setSourceFile(program->getSourceFile());
        program->load();
        names.push_back(program->getName());
    }
    for (const Ogre::MaterialPtr& material : materialsRunning(names))
    {
        rebuild(*material);
    }
    reportPrograms(names, messages, context.problems);
}
} // namespace live
