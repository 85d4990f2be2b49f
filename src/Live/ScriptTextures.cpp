/*
 * Finds which textures a parsed script line names that cannot be had, and makes the units that use
 * them try at once. A property node is turned into its values, then into file names by the kind of
 * property, and each name is looked up among the engine's textures and the resource locations. The
 * names found missing can then be handed back, with the script's materials, to reach the units
 * concerned.
 */
#include "ScriptTextures.h"

#include "NameLists.h"
#include "TextureFiles.h"

#include <OgreArchive.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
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
    // An entry that is neither loaded nor manually made proves nothing, so the name must still be
    // found in a location.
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

std::vector<std::string> valuesOf(const Ogre::PropertyAbstractNode& property)
{
    std::vector<std::string> values;
    for (const Ogre::AbstractNodePtr& value : property.values)
        values.push_back(value->getValue());
    return values;
}

// A cube map is one file, or six named after it.
std::vector<std::string> cubeFiles(const std::string& name)
{
    // An empty list means that the single file is there, so the caller has nothing to report; only
    // otherwise are the face files looked for.
    return textureAvailable(name) ? std::vector<std::string>{} : cubeFaceFiles(name);
}

// As the engine reads the line: a base name and a count, or the frames' names and then the duration.
std::vector<std::string> animationFiles(const std::vector<std::string>& values)
{
    if (values.size() < 3)
        return {};
    // "flame.png 8 2" asks for the 8 frames named after flame.png, while "a.png b.png 2" gives
    // a.png and b.png, its last value being the duration.
    if (Ogre::StringConverter::isNumber(values[1]))
        return animationFrameFiles(values[0], Ogre::StringConverter::parseSizeT(values[1]));
    return {values.begin(), values.end() - 1};
}

// The files that a texture unit's line names, each as the engine looks for it.
std::vector<std::string> namedFiles(const std::string& property, const std::vector<std::string>& values)
{
    if (values.empty())
        return {};
    if (property == "texture")
        return listed(values, "cubic") ? cubeFiles(values.front()) : std::vector<std::string>{values.front()};
    if (property == "anim_texture")
        return animationFiles(values);
    // Six or more values name the faces one by one, and anything after the sixth is an option;
    // fewer mean a base name, as in "sky.png separateUV".
    if (property == "cubic_texture")
        return values.size() >= 6 ? std::vector<std::string>(values.begin(), values.begin() + 6)
                                  : cubeFiles(values.front());
    return {};
}
} // namespace

std::vector<std::string> missingTextures(const Ogre::AbstractNode& node)
{
    // Both types are checked before the casts below, which do not check anything themselves.
    if (node.type != Ogre::ANT_PROPERTY || !node.parent || node.parent->type != Ogre::ANT_OBJECT)
        return {};
    const auto& property = static_cast<const Ogre::PropertyAbstractNode&>(node);
    if (static_cast<const Ogre::ObjectAbstractNode*>(node.parent)->cls != "texture_unit")
        return {};
    std::vector<std::string> missing;
    for (const std::string& file : namedFiles(property.name, valuesOf(property)))
    {
        // A file named for several frames is listed once.
        if (!textureAvailable(file) && !listed(missing, file))
            missing.push_back(file);
    }
    return missing;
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
                    // One missing file among a unit's several is enough to have the whole unit
                    // tried.
                    const std::vector<std::string> files = unitFiles(*unit);
                    if (std::any_of(files.begin(), files.end(),
                                    [&](const std::string& file) { return listed(missing, file); }))
                        unit->_prepare();
                }
            }
        }
    }
}
} // namespace live
