/*
 * Finds the scripts whose materials hold given samplers or shared parameter sets, by walking every
 * material down through its techniques and passes. The first match settles a material, and its
 * origin and group then name the script. Nothing in the engine is changed.
 */
#include "ScriptDependents.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace live
{
namespace
{
template <class T> bool holds(const std::vector<T>& items, const T& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Samplers are compared as objects, so a pass that still holds one taken out of the store is
// found, while a new sampler of the same name does not match. Parameter sets are compared by name.
bool passUses(const Ogre::Pass& pass, const std::vector<Ogre::SamplerPtr>& samplers,
              const std::vector<std::string>& shared)
{
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
    {
        if (holds(samplers, unit->getSampler()))
            return true;
    }
    for (int type = 0; type < Ogre::GPT_COUNT; ++type)
    {
        const auto programType = Ogre::GpuProgramType(type);
        // Parameters are asked for only where the pass has a program of that type.
        if (!pass.hasGpuProgram(programType))
            continue;
        for (const auto& usage : pass.getGpuProgramParameters(programType)->getSharedParameters())
        {
            if (holds(shared, usage.getName()))
                return true;
        }
    }
    return false;
}

bool materialUses(const Ogre::Material& material, const std::vector<Ogre::SamplerPtr>& samplers,
                  const std::vector<std::string>& shared)
{
    for (const Ogre::Technique* technique : material.getTechniques())
    {
        for (const Ogre::Pass* pass : technique->getPasses())
        {
            if (passUses(*pass, samplers, shared))
                return true;
        }
    }
    return false;
}
} // namespace

std::vector<ScriptFile> scriptsUsing(const std::vector<Ogre::SamplerPtr>& samplers,
                                     const std::vector<std::string>& shared)
{
    std::vector<ScriptFile> scripts;
    // With nothing to look for no material could match, so the walk is spared.
    if (samplers.empty() && shared.empty())
        return scripts;
    auto all = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
    {
        auto material = Ogre::static_pointer_cast<Ogre::Material>(all.getNext());
        // Several materials of one script can match, hence addOnce.
        if (materialUses(*material, samplers, shared))
            addOnce(scripts, {material->getOrigin(), material->getGroup()});
    }
    return scripts;
}
} // namespace live
