#include "ScriptReload.h"

#include "NameLists.h"
#include "ProgramLinks.h"
#include "ScriptDefinitions.h"

#include <OgreEntity.h>
#include <OgreGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace live
{
namespace
{
// Chooses the material's techniques again from what its programs can do now, and loads it if it was.
void rebuild(Ogre::Material& material)
{
    // Loading compiles a material only the first time.
    material.compile();
    if (material.isLoaded())
        material.reload();
}

// Passes hold the program object they were given; a program defined again is a new one. A pass whose
// program is gone keeps the one it had: its script is read again and says so.
void rebindPrograms(const DependencyIndex& index, const std::vector<std::string>& programs)
{
    for (const Ogre::MaterialPtr& material : index.materialsRunning(programs))
    {
        for (Ogre::Technique* technique : material->getTechniques())
        {
            for (Ogre::Pass* pass : technique->getPasses())
            {
                for (int type = 0; type < Ogre::GPT_COUNT; ++type)
                {
                    const auto programType = Ogre::GpuProgramType(type);
                    const std::string name = pass->getGpuProgramName(programType);
                    if (listed(programs, name) &&
                        Ogre::GpuProgramManager::getSingleton().getByName(name, material->getGroup()))
                        pass->setGpuProgram(programType, name, false);
                }
            }
        }
        rebuild(*material);
    }
}

// The materials that the entities show by the names of `materials`, as the store holds them now, loaded:
// the engine would load them as the entities are given them, or in the next frame.
void loadShown(Ogre::SceneManager& scene, const std::vector<std::string>& materials, const std::string& group)
{
    for (const auto& object : scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
    {
        for (Ogre::SubEntity* part : static_cast<Ogre::Entity*>(object.second)->getSubEntities())
        {
            const Ogre::MaterialPtr& shown = part->getMaterial();
            if (!shown || !listed(materials, shown->getName()) || shown->getGroup() != group)
                continue;
            if (Ogre::MaterialPtr now =
                    Ogre::MaterialManager::getSingleton().getByName(shown->getName(), group))
                now->load();
        }
    }
}

// The programs of `defined` that run a program: a unified program without one is not.
std::vector<std::string> runningPrograms(const std::vector<std::string>& defined, const std::string& group)
{
    std::vector<std::string> running;
    for (const std::string& name : defined)
    {
        if (compiledProgram(Ogre::GpuProgramManager::getSingleton().getByName(name, group)))
            running.push_back(name);
    }
    return running;
}

// The unified programs that a read defined (`defined`) that have none to run and break the script's
// materials as a missing program does: where the text names delegates that are not there, or where the
// program ran before the read, whose last good picture stays. One whose delegates only fail to compile
// from their files is defined, as a fresh start defines it: its sources say what fails, and their mend
// builds it.
std::vector<Problem> unrunnablePrograms(const ScriptFile& script, const std::vector<std::string>& defined,
                                        const std::vector<std::string>& ranBefore)
{
    std::vector<Problem> problems;
    for (const std::string& name : defined)
    {
        const Ogre::GpuProgramPtr program =
            Ogre::GpuProgramManager::getSingleton().getByName(name, script.group);
        if (!program || (delegatesFailToCompile(program) && !listed(ranBefore, name)))
            continue;
        for (const Problem& problem : delegateProblems(program))
            problems.push_back(problem);
    }
    return problems;
}

void addNew(std::vector<ScriptFile>& scripts, const std::vector<ScriptFile>& more, const ScriptFile& except)
{
    for (const ScriptFile& script : more)
    {
        if (!(script == except))
            addOnce(scripts, script);
    }
}
} // namespace

// Entities hold the material object they were given; a material defined again is a new one.
void ScriptReload::rebindEntities(Ogre::SceneManager& scene, const std::vector<std::string>& materials,
                                  const std::string& group)
{
    Ogre::MaterialManager& manager = Ogre::MaterialManager::getSingleton();
    const Ogre::MaterialPtr& fallback = manager.getDefaultMaterial();
    for (auto fallen = mFallen.begin(); fallen != mFallen.end();)
    {
        Ogre::MaterialPtr now = manager.getByName(fallen->material, fallen->group);
        const bool back = now && fallen->group == group && fallen->part->getMaterial() == fallback;
        if (back)
            fallen->part->setMaterial(now);
        fallen = back || fallen->part->getMaterial() != fallback ? mFallen.erase(fallen) : std::next(fallen);
    }
    for (const auto& object : scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
    {
        auto* entity = static_cast<Ogre::Entity*>(object.second);
        for (Ogre::SubEntity* part : entity->getSubEntities())
        {
            const Ogre::MaterialPtr shown = part->getMaterial();
            if (!shown || !listed(materials, shown->getName()) || shown->getGroup() != group)
                continue;
            Ogre::MaterialPtr now = manager.getByName(shown->getName(), group);
            part->setMaterial(now ? now : fallback);
            if (!now)
                mFallen.push_back({part, shown->getName(), group});
        }
    }
}

void ScriptReload::givenAnother(const std::vector<Ogre::SubEntity*>& parts)
{
    mFallen.erase(std::remove_if(mFallen.begin(), mFallen.end(),
                                 [&](const Fallen& fallen) {
                                     return std::find(parts.begin(), parts.end(), fallen.part) != parts.end();
                                 }),
                  mFallen.end());
}

void ScriptReload::bindAgain(const ScriptDefinitions& aside, Ogre::SceneManager& scene,
                             const std::string& group)
{
    chooseDelegatesAgain(aside.programNames());
    loadShown(scene, aside.materialNames(), group);
    rebindPrograms(mReader.index(), aside.programNames());
    rebindEntities(scene, aside.materialNames(), group);
}

ScriptReload::Result ScriptReload::reload(const ScriptFile& script, Ogre::SceneManager& scene)
{
    const ScriptRead before = mReader.used(script);
    const DependencyIndex& index = mReader.index();
    const std::vector<std::string> ranBefore = runningPrograms(index.programsDefinedBy(script), script.group);
    ScriptDefinitions aside(script.name, script.group, before, index.materialsDefinedBy(script),
                            index.programsDefinedBy(script));
    ScriptRead read = mReader.read(script);
    Result result;
    result.problems = read.problems;
    // A unified program that has none to run may keep the script as it was (unrunnablePrograms).
    const std::vector<Problem> unrunnable = unrunnablePrograms(script, read.programs, ranBefore);
    result.problems.insert(result.problems.end(), unrunnable.begin(), unrunnable.end());
    if (read.failed || !unrunnable.empty())
    {
        aside.restore(read);
        return result;
    }
    result.used = true;
    mReader.use(script, std::move(read));
    result.programs = index.programsDefinedBy(script);
    result.materials = index.materialsDefinedBy(script);
    result.programsBefore = aside.programNames();

    std::vector<std::string> programs = aside.programNames();
    programs.insert(programs.end(), result.programs.begin(), result.programs.end());
    addNew(result.dependents, index.scriptsImporting(script.name), script);
    addNew(result.dependents, index.scriptsRunning(programs), script);
    addNew(result.dependents, index.scriptsUsing(aside.samplerNames(), aside.sharedNames()), script);
    addNew(result.dependents, index.scriptsWaitingForPrograms(), script);

    // What the engine throws as it loads the new definitions (a source that its location no longer holds)
    // would end the program in the next frame: the reload is undone instead, and said.
    try
    {
        bindAgain(aside, scene, script.group);
    }
    catch (const Ogre::Exception& e)
    {
        aside.restore(mReader.used(script));
        mReader.use(script, before);
        bindAgain(aside, scene, script.group);
        Result undone;
        undone.problems = result.problems;
        undone.problems.push_back(
            {script.name, 0, "not used, the engine fails on it: " + e.getDescription()});
        return undone;
    }
    return result;
}
} // namespace live
