#include "Render/MaterialCheck.h"

#include "Live/LinkTrial.h"
#include "Live/ProgramLinks.h"

#include <OgreGpuProgram.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

namespace render
{

namespace
{
// A program that does not compile, a unified program with none to run, or programs that do not link.
bool programFailed(const Ogre::Pass& pass)
{
    for (int type = 0; type < Ogre::GPT_COUNT; ++type)
    {
        const auto programType = static_cast<Ogre::GpuProgramType>(type);
        if (!pass.hasGpuProgram(programType) || !pass.getGpuProgram(programType))
            continue;
        const Ogre::GpuProgramPtr compiled = live::compiledProgram(pass.getGpuProgram(programType));
        if (!compiled || compiled->hasCompileError())
            return true;
    }
    std::vector<live::LinkedText> texts;
    for (const Ogre::GpuProgramPtr& program : live::programsLinkedBy(pass))
        texts.push_back({program->getType(), program->getSource()});
    return !texts.empty() && !live::linkErrors(texts).empty();
}

bool anyProgramFailed(Ogre::Material& material)
{
    for (const Ogre::Technique* technique : material.getTechniques())
    {
        for (const Ogre::Pass* pass : technique->getPasses())
        {
            if (programFailed(*pass))
                return true;
        }
    }
    return false;
}
} // namespace

std::string materialFault(const std::string& name)
{
    if (name.empty())
        return "";
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    const std::string quoted = "the material \"" + name + "\"";
    if (!material)
        return quoted + " does not exist";
    // Loading compiles its programs, where no part of the scene has shown it yet.
    material->load();
    if (material->getSupportedTechniques().empty() || anyProgramFailed(*material))
        return quoted + " does not compile";
    return "";
}

} // namespace render
