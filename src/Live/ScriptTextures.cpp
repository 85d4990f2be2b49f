#include "ScriptTextures.h"

#include <OgreArchive.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <algorithm>

namespace live
{
namespace
{
// A texture that the engine holds already (one made in code, say) or that a resource location has.
bool textureAvailable(const std::string& name)
{
    Ogre::ResourcePtr made = Ogre::TextureManager::getSingleton().getResourceByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (made && (made->isLoaded() || made->isManuallyLoaded()))
        return true;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const std::string& group : groups.getResourceGroups())
    {
        for (const auto& location : groups.getResourceLocationList(group))
        {
            if (location.archive->exists(name))
                return true;
        }
    }
    return false;
}

// A cube map is one file or six, one for each face, named after it: "sky.png" or "sky_fr.png", ...
bool cubeAvailable(const std::string& name)
{
    if (textureAvailable(name))
        return true;
    const size_t dot = name.rfind('.');
    const std::string base = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    for (const char* face : {"_fr", "_bk", "_lf", "_rt", "_up", "_dn"})
    {
        if (!textureAvailable(base + face + extension))
            return false;
    }
    return true;
}
} // namespace

std::string missingTexture(const Ogre::AbstractNode& node)
{
    if (node.type != Ogre::ANT_PROPERTY || !node.parent)
        return std::string();
    const auto& property = static_cast<const Ogre::PropertyAbstractNode&>(node);
    const Ogre::AbstractNode* parent = node.parent;
    const auto* unit =
        parent->type == Ogre::ANT_OBJECT ? static_cast<const Ogre::ObjectAbstractNode*>(parent) : nullptr;
    if (property.name != "texture" || !unit || unit->cls != "texture_unit" || property.values.empty())
        return std::string();
    const std::string& name = property.values.front()->getValue();
    const bool cubic =
        std::any_of(property.values.begin(), property.values.end(),
                    [](const Ogre::AbstractNodePtr& value) { return value->getValue() == "cubic"; });
    return (cubic ? cubeAvailable(name) : textureAvailable(name)) ? std::string() : name;
}

void giveUpMissingTextures(const std::vector<std::string>& materials, const std::string& group,
                           const std::vector<std::string>& missing)
{
    if (missing.empty())
        return;
    for (const std::string& name : materials)
    {
        const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, group);
        if (!material)
            continue;
        for (Ogre::Technique* technique : material->getTechniques())
        {
            for (Ogre::Pass* pass : technique->getPasses())
            {
                for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                {
                    if (std::find(missing.begin(), missing.end(), unit->getTextureName()) != missing.end())
                        unit->_prepare();
                }
            }
        }
    }
}
} // namespace live
