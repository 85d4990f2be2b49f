#include "Actions.h"

#include "Live/DependencyIndex.h"
#include "Live/Problems.h"
#include "Live/ProgramCheck.h"
#include "Live/ScriptReload.h"

#include <OgreHighLevelGpuProgramManager.h>

#include <algorithm>

namespace live
{
namespace
{
// The scripts build the programs as a fresh start does, with every parameter they give them: a program
// that failed kept none, and one that compiled before may take parameters it had no use for then.
void buildAgainFromScripts(const std::vector<Ogre::GpuProgramPtr>& programs, ReloadContext& context)
{
    std::vector<ScriptFile> defining;
    for (const Ogre::GpuProgramPtr& program : programs)
        addOnce(defining, {program->getOrigin(), program->getGroup()});
    reloadScriptSet(defining, context);
}

// A program that no frame has built (no material drawn runs it) was looked at only by the reads of its
// scripts, which said what they found amiss with it then: a parameter that its source lacked, say.
void readAgainWhatNamedUnbuilt(const std::string& file, ReloadContext& context)
{
    std::vector<Ogre::GpuProgramPtr> unbuilt;
    auto all = Ogre::HighLevelGpuProgramManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
    {
        auto program = Ogre::static_pointer_cast<Ogre::GpuProgram>(all.getNext());
        if (program->getSourceFile() == file)
            unbuilt.push_back(program);
    }
    std::vector<ScriptFile> amiss;
    for (const ScriptFile& script : context.scripts.index().scriptsBuilding(unbuilt))
    {
        if (context.problems.anyIn(script.name))
            amiss.push_back(script);
    }
    reloadScriptSet(amiss, context);
}
} // namespace

// The programs are compiled aside from the files first, with every program that reading their scripts
// again builds too: while one that works now would fail, all stay as they are, and the scene keeps the
// last picture that worked.
void reloadSources(const SavedFile& file, ReloadContext& context)
{
    DependencyIndex& index = context.scripts.index();
    const std::vector<Ogre::GpuProgramPtr> programs = index.programsFrom(file.name);
    index.noteSourceSaved(file.name);
    if (programs.empty())
        return readAgainWhatNamedUnbuilt(file.name, context);
    const std::vector<Ogre::GpuProgramPtr> rebuilt = index.programsBuiltBy(index.scriptsBuilding(programs));
    std::vector<std::string>& held = context.heldBack;
    if (checkPrograms(rebuilt, CheckFrom::Files, index, context.problems, context.log).breaksWhatWorks)
    {
        if (std::find(held.begin(), held.end(), file.name) == held.end())
            held.push_back(file.name);
        return;
    }
    held.erase(std::remove(held.begin(), held.end(), file.name), held.end());
    buildAgainFromScripts(programs, context);
    // What this save mended may be what kept an earlier save from being built.
    std::vector<std::string> retried;
    retried.swap(held);
    for (const std::string& source : retried)
        reloadSources({source, false, file.groups}, context);
}
} // namespace live
