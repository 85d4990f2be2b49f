/*
 * Takes one script's materials, programs, named samplers and shared parameter sets out of the
 * engine's stores and, when the script's new text fails, puts the same objects back. The
 * constructor does the taking, so it has to run before the new text is read; restore is for a
 * failure alone. Materials and programs are matched by name and origin, samplers and parameter
 * sets by name, against a record of the names left in their stores. Without a restore, the objects
 * taken aside are let go with this object.
 */
#include "ScriptDefinitions.h"

#include "Engine/EngineInternals.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

namespace live
{
namespace
{
// The resources of `names` in `group` that `file` is the origin of.
std::vector<Ogre::ResourcePtr> definedBy(Ogre::ResourceManager& manager,
                                         const std::vector<std::string>& names, const std::string& file,
                                         const std::string& group)
{
    std::vector<Ogre::ResourcePtr> found;
    for (const std::string& name : names)
    {
        Ogre::ResourcePtr resource = manager.getResourceByName(name, group);
        // The name alone is not enough: a resource of that name from another script has to stay
        // where it is.
        if (resource && resource->getOrigin() == file)
            found.push_back(resource);
    }
    return found;
}

void takeOut(Ogre::ResourceManager& manager, const std::vector<std::string>& names, const std::string& file,
             const std::string& group, std::vector<ScriptDefinitions::Taken>& taken)
{
    for (const Ogre::ResourcePtr& resource : definedBy(manager, names, file, group))
    {
        // This pointer keeps the resource alive once its manager drops it.
        taken.push_back({&manager, resource});
        manager.remove(resource);
    }
}

// Each entry records its manager, so programs of both program managers can share one list and
// still go back where they came from.
void takeOutDefined(const std::vector<std::string>& materialNames,
                    const std::vector<std::string>& programNames, const std::string& file,
                    const std::string& group, std::vector<ScriptDefinitions::Taken>& materials,
                    std::vector<ScriptDefinitions::Taken>& programs)
{
    takeOut(Ogre::MaterialManager::getSingleton(), materialNames, file, group, materials);
    takeOut(Ogre::GpuProgramManager::getSingleton(), programNames, file, group, programs);
    takeOut(Ogre::HighLevelGpuProgramManager::getSingleton(), programNames, file, group, programs);
}

void putBack(std::vector<ScriptDefinitions::Taken>& taken)
{
    for (ScriptDefinitions::Taken& t : taken)
    {
        engine::addBack(*t.manager, t.resource);
        // Removal also takes a resource off its group's own list, so the group has to be told of
        // it again.
        Ogre::ResourceGroupManager::getSingleton()._notifyResourceCreated(t.resource);
    }
}

// `left` is filled after the erasures, so it holds none of the names taken; putBackNamed relies on
// that.
template <class Store>
void takeNamed(Store& store, const std::vector<std::string>& names, Store& taken, std::set<std::string>& left)
{
    for (const std::string& name : names)
    {
        auto found = store.find(name);
        if (found == store.end())
            continue;
        taken.insert(*found);
        store.erase(found);
    }
    for (const auto& entry : store)
        left.insert(entry.first);
}

// Say the store held a and b, and a was taken: `left` is {b}. If the failed text adds a and c,
// both are erased, the old a goes in again and b is not touched.
template <class Store> void putBackNamed(Store& store, const Store& taken, const std::set<std::string>& left)
{
    for (auto entry = store.begin(); entry != store.end();)
        entry = left.count(entry->first) ? std::next(entry) : store.erase(entry);
    // A map's insert keeps an entry that is already there, so the new text's object of the same
    // name must be gone by now.
    store.insert(taken.begin(), taken.end());
}

std::vector<std::string> namesOf(const std::vector<ScriptDefinitions::Taken>& taken)
{
    std::vector<std::string> names;
    for (const ScriptDefinitions::Taken& t : taken)
        names.push_back(t.resource->getName());
    return names;
}

// An empty result means no resource, so one made in code, whose origin is empty, needs words of
// its own.
std::string originOf(const Ogre::ResourcePtr& resource)
{
    if (!resource)
        return std::string();
    return resource->getOrigin().empty() ? std::string("the program") : resource->getOrigin();
}
} // namespace

ScriptDefinitions::ScriptDefinitions(const std::string& file, const std::string& group,
                                     const ScriptRead& used, const std::vector<std::string>& materials,
                                     const std::vector<std::string>& programs)
    : mFile(file), mGroup(group)
{
    takeOutDefined(materials, programs, file, group, mMaterials, mPrograms);
    takeNamed(engine::namedSamplerStore(), used.samplers, mSamplers, mSamplersLeft);
    takeNamed(engine::sharedParameterStore(), used.shared, mShared, mSharedLeft);
}

void ScriptDefinitions::restore(const ScriptRead& failed)
{
    std::vector<Taken> made;
    // Has to come before putBack: the old resources have the same origin, so those whose names the
    // failed text also used would be taken out again.
    takeOutDefined(failed.materials, failed.programs, mFile, mGroup, made, made);
    putBack(mMaterials);
    putBack(mPrograms);
    putBackNamed(engine::namedSamplerStore(), mSamplers, mSamplersLeft);
    putBackNamed(engine::sharedParameterStore(), mShared, mSharedLeft);
}

std::vector<std::string> ScriptDefinitions::materialNames() const
{
    return namesOf(mMaterials);
}

std::vector<std::string> ScriptDefinitions::programNames() const
{
    return namesOf(mPrograms);
}

std::vector<std::string> ScriptDefinitions::samplerNames() const
{
    std::vector<std::string> names;
    for (const auto& sampler : mSamplers)
        names.push_back(sampler.first);
    return names;
}

std::vector<std::string> ScriptDefinitions::sharedNames() const
{
    std::vector<std::string> names;
    for (const auto& set : mShared)
        names.push_back(set.first);
    return names;
}

const std::map<std::string, Ogre::SamplerPtr>& namedSamplers()
{
    return engine::namedSamplerStore();
}

const std::map<std::string, Ogre::GpuSharedParametersPtr>& sharedParameterSets()
{
    return engine::sharedParameterStore();
}

std::string materialDefinedBy(const std::string& name, const std::string& group)
{
    return originOf(Ogre::MaterialManager::getSingleton().getResourceByName(name, group));
}

std::string programDefinedBy(const std::string& name, const std::string& group)
{
    Ogre::ResourcePtr program =
        Ogre::HighLevelGpuProgramManager::getSingleton().getResourceByName(name, group);
    if (!program)
        program = Ogre::GpuProgramManager::getSingleton().getResourceByName(name, group);
    return originOf(program);
}
} // namespace live
