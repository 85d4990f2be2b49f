/*
 * Finds which files stand behind textures and texture units by asking the engine's managers each
 * time, with no tables of its own. filesOf holds the naming rules: texturesReading applies it to
 * every registered texture to get from a file to its textures, and unitFiles applies it to the
 * frames of one unit. retryUnitsReading goes from a texture to the units that gave up on it, so it
 * has an effect only after the texture has been loaded again.
 */
#include "TextureFiles.h"

#include "Engine/EngineInternals.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreString.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <algorithm>

namespace live
{
namespace
{
std::pair<std::string, std::string> baseAndExtension(const std::string& name)
{
    // The cut is at the last dot, which neither part keeps, so callers put it back: "a.b.png"
    // gives "a.b" and "png".
    std::string base, extension;
    Ogre::StringUtil::splitBaseFilename(name, base, extension);
    return {base, extension};
}

template <class Visit> void eachUnit(Visit visit)
{
    auto all = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
    {
        auto material = Ogre::static_pointer_cast<Ogre::Material>(all.getNext());
        for (Ogre::Technique* technique : material->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    visit(*unit);
    }
}

// The textures of a unit's frames, as the unit named them: asking the unit for them would load them.
std::vector<Ogre::TexturePtr> frameTextures(const Ogre::TextureUnitState& unit)
{
    std::vector<Ogre::TexturePtr> textures;
    // Units fed by a compositor or a shadow map have no named texture to look up.
    if (unit.getContentType() != Ogre::TextureUnitState::CONTENT_NAMED)
        return textures;
    // Names are looked up in the material's group, as another group may hold a different texture
    // of the same name.
    const std::string& group = unit.getParent()->getResourceGroup();
    for (unsigned frame = 0; frame < unit.getNumFrames(); ++frame)
    {
        Ogre::TexturePtr texture =
            Ogre::TextureManager::getSingleton().getByName(unit.getFrameTextureName(frame), group);
        // A frame without a registered texture is left out, so the result can be shorter than the
        // unit's frame count.
        if (texture)
            textures.push_back(texture);
    }
    return textures;
}
} // namespace

std::vector<std::string> cubeFaceFiles(const std::string& name)
{
    const auto [base, extension] = baseAndExtension(name);
    std::vector<std::string> faces;
    for (const char* suffix : engine::cubeFaceSuffixes())
        faces.push_back(base + suffix + "." + extension);
    return faces;
}

// The engine names the frames inside TextureUnitState::setAnimatedTextureName, and keeps the rule there.
std::vector<std::string> animationFrameFiles(const std::string& base, size_t count)
{
    const auto [stem, extension] = baseAndExtension(base);
    std::vector<std::string> frames;
    for (size_t frame = 0; frame < count; ++frame)
        frames.push_back(stem + "_" + std::to_string(frame) + "." + extension);
    return frames;
}

std::vector<std::string> filesOf(const Ogre::Texture& texture)
{
    const std::vector<std::string>& given = engine::layerNames(texture);
    if (!given.empty())
        return given;
    const std::string& name = texture.getName();
    if (texture.getTextureType() == Ogre::TEX_TYPE_CUBE_MAP &&
        !Ogre::ResourceGroupManager::getSingleton().resourceExists(texture.getGroup(), name))
        return cubeFaceFiles(name);
    return {name};
}

std::vector<Ogre::TexturePtr> texturesReading(const std::string& file)
{
    std::vector<Ogre::TexturePtr> textures;
    auto all = Ogre::TextureManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
    {
        auto texture = Ogre::static_pointer_cast<Ogre::Texture>(all.getNext());
        const std::vector<std::string> files = filesOf(*texture);
        // filesOf gives a texture made in code its own name, so without the first test it would
        // match a file that happens to share that name.
        if (!texture->isManuallyLoaded() && std::find(files.begin(), files.end(), file) != files.end())
            textures.push_back(texture);
    }
    return textures;
}

std::vector<std::string> unitFiles(const Ogre::TextureUnitState& unit)
{
    std::vector<std::string> files;
    for (const Ogre::TexturePtr& texture : frameTextures(unit))
    {
        for (const std::string& file : filesOf(*texture))
            files.push_back(file);
    }
    return files;
}

void retryUnitsReading(const Ogre::Texture& texture)
{
    eachUnit(
        [&](Ogre::TextureUnitState& unit)
        {
            if (!unit.isTextureLoadFailing())
                return;
            const std::vector<Ogre::TexturePtr> frames = frameTextures(unit);
            // Compared by address, not by name: textures in two groups may share a name.
            const bool reads =
                std::any_of(frames.begin(), frames.end(),
                            [&](const Ogre::TexturePtr& frame) { return frame.get() == &texture; });
            // True for a unit without frames as well, but then `reads` is false and the unit is
            // left alone.
            const bool allLoaded =
                std::all_of(frames.begin(), frames.end(),
                            [](const Ogre::TexturePtr& frame) { return frame->isLoaded(); });
            if (reads && allLoaded)
                unit.retryTextureLoad();
        });
}
} // namespace live
