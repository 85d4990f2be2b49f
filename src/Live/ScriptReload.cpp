#include "ScriptReload.h"

#include "Dependents.h"

#include <OgreArchive.h>
#include <OgreEntity.h>
#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace live
{
namespace
{
struct Defined
{
    std::vector<std::string> names;
    bool anyLoaded = false;
};

// Removes what `file` defined from the manager; returns its names and whether any was loaded.
Defined removeDefinedBy(Ogre::ResourceManager& manager, const std::string& file, const std::string& group)
{
    std::vector<Ogre::ResourcePtr> found;
    auto all = manager.getResourceIterator();
    while (all.hasMoreElements())
    {
        Ogre::ResourcePtr resource = all.getNext();
        if (resource->getOrigin() == file && resource->getGroup() == group)
            found.push_back(resource);
    }
    Defined defined;
    for (const Ogre::ResourcePtr& resource : found)
    {
        defined.names.push_back(resource->getName());
        defined.anyLoaded = defined.anyLoaded || resource->isLoaded();
        manager.remove(resource);
    }
    return defined;
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Passes hold the program object they were given; a program defined again is a new one.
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
                    if (contains(programs, name))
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
            if (!shown || !contains(materials, shown->getName()) || shown->getGroup() != group)
                continue;
            Ogre::MaterialPtr now = manager.getByName(shown->getName(), group);
            part->setMaterial(now ? now : manager.getDefaultMaterial());
        }
    }
}
// The group knows the files that its folders held when it was made; a script saved there since is opened
// from the folder that holds it.
Ogre::DataStreamPtr openScript(const std::string& file, const std::string& group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    Ogre::DataStreamPtr text = groups.openResource(file, group, nullptr, false);
    for (const auto& location : groups.getResourceLocationList(group))
    {
        if (!text && location.archive->exists(file))
            text = location.archive->open(file);
    }
    return text;
}
} // namespace

ScriptReload::Result ScriptReload::reload(const std::string& file, const std::string& group,
                                          Ogre::SceneManager& scene)
{
    const Defined materials = removeDefinedBy(Ogre::MaterialManager::getSingleton(), file, group);
    Defined programs = removeDefinedBy(Ogre::GpuProgramManager::getSingleton(), file, group);
    const Defined highLevel = removeDefinedBy(Ogre::HighLevelGpuProgramManager::getSingleton(), file, group);
    programs.names.insert(programs.names.end(), highLevel.names.begin(), highLevel.names.end());

    mFile = file;
    mErrors.clear();
    Ogre::ScriptCompilerManager& compiler = Ogre::ScriptCompilerManager::getSingleton();
    Ogre::ScriptCompilerListener* previous = compiler.getListener();
    compiler.setListener(this);
    Ogre::DataStreamPtr text = openScript(file, group);
    try
    {
        if (text)
            compiler.parseScript(text, group);
        else
            mErrors.push_back({file, 0, "cannot be read"});
    }
    catch (const Ogre::Exception& e)
    {
        // A name that another script defines already, for one: the compiler stops where it stands.
        mErrors.push_back({file, 0, e.getDescription()});
    }
    compiler.setListener(previous);

    Result result{mErrors, programsDefinedBy(file, group)};
    rebindPrograms(programs.names);
    rebindEntities(scene, materials.names, group);
    return result;
}

void ScriptReload::handleError(Ogre::ScriptCompiler*, Ogre::uint32, const Ogre::String& file, int line,
                               const Ogre::String& message)
{
    mErrors.push_back({file.empty() ? mFile : file, line, message.empty() ? "cannot be parsed" : message});
}
} // namespace live
