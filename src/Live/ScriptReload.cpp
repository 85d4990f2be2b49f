#include "ScriptReload.h"

#include "Dependents.h"
#include "ProgramLinks.h"
#include "ScriptDefinitions.h"
#include "ScriptDependents.h"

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
bool named(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Passes hold the program object they were given; a program defined again is a new one. A pass whose
// program is gone keeps the one it had: its script is read again and says so.
void rebindPrograms(const std::vector<std::string>& programs)
{
    for (const Ogre::MaterialPtr& material : materialsRunning(programs))
    {
        for (Ogre::Technique* technique : material->getTechniques())
        {
            for (Ogre::Pass* pass : technique->getPasses())
            {
                for (int type = 0; type < Ogre::GPT_COUNT; ++type)
                {
                    const auto programType = Ogre::GpuProgramType(type);
                    const std::string name = pass->getGpuProgramName(programType);
                    if (named(programs, name) &&
                        Ogre::GpuProgramManager::getSingleton().getByName(name, material->getGroup()))
                        pass->setGpuProgram(programType, name, false);
                }
            }
        }
        rebuild(*material);
    }
}

// Entities hold the material object they were given; a material defined again is a new one.
void rebindEntities(Ogre::SceneManager& scene, const std::vector<std::string>& materials,
                    const std::string& group)
{
    Ogre::MaterialManager& manager = Ogre::MaterialManager::getSingleton();
    for (const auto& object : scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
    {
        auto* entity = static_cast<Ogre::Entity*>(object.second);
        for (Ogre::SubEntity* part : entity->getSubEntities())
        {
            const Ogre::MaterialPtr& shown = part->getMaterial();
            if (!shown || !named(materials, shown->getName()) || shown->getGroup() != group)
                continue;
            Ogre::MaterialPtr now = manager.getByName(shown->getName(), group);
            part->setMaterial(now ? now : manager.getDefaultMaterial());
        }
    }
}

std::vector<Problem> unrunnablePrograms(const ScriptFile& script)
{
    std::vector<Problem> problems;
    for (const std::string& name : programsDefinedBy(script.name, script.group))
    {
        const Ogre::GpuProgramPtr program =
            Ogre::GpuProgramManager::getSingleton().getByName(name, script.group);
        for (const Problem& problem : program ? delegateProblems(program) : std::vector<Problem>())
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

ScriptReload::Result ScriptReload::reload(const ScriptFile& script, Ogre::SceneManager& scene)
{
    const ScriptRead& before = mReader.used(script);
    ScriptDefinitions aside(script.name, script.group, before.samplers, before.shared);
    ScriptRead read = mReader.read(script);
    Result result;
    result.problems = read.problems;
    // A unified program that has none to run breaks the script's materials as a missing program does.
    const std::vector<Problem> unrunnable = unrunnablePrograms(script);
    result.problems.insert(result.problems.end(), unrunnable.begin(), unrunnable.end());
    if (read.failed || !unrunnable.empty())
    {
        aside.restore();
        return result;
    }
    result.used = true;
    mReader.use(script, std::move(read));
    result.programs = programsDefinedBy(script.name, script.group);
    result.materials = materialsDefinedBy(script.name, script.group);

    std::vector<std::string> programs = aside.programNames();
    programs.insert(programs.end(), result.programs.begin(), result.programs.end());
    addNew(result.dependents, mReader.importersOf(script.name), script);
    addNew(result.dependents, scriptsRunning(programs), script);
    addNew(result.dependents, scriptsUsing(aside.samplers(), aside.sharedNames()), script);

    rebindPrograms(aside.programNames());
    rebindEntities(scene, aside.materialNames(), script.group);
    return result;
}
} // namespace live
