#include "Resources/SceneHints.h"

#include <OgreEntity.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace hints
{
namespace
{
size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
    {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
        {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string trimmed(const std::string& name)
{
    const auto first = name.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(" \t\r") - first + 1);
}

// The materials a user may have meant: those of the scripts, not the engine's own or the overlay's.
std::vector<std::string> materialNames()
{
    std::vector<std::string> names;
    auto materials = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (materials.hasMoreElements())
    {
        const Ogre::ResourcePtr material = materials.getNext();
        const std::string& group = material->getGroup();
        if (group != Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME && group != "Overlay" &&
            !material->isManuallyLoaded())
            names.push_back(material->getName());
    }
    return names;
}

// Automatic parameters that feed a program the scene's lights: "light_position", "ambient_light_colour"...
bool takesLight(const Ogre::GpuProgramParametersSharedPtr& parameters)
{
    for (const auto& constant : parameters->getAutoConstants())
    {
        const auto* definition = Ogre::GpuProgramParameters::getAutoConstantDefinition(constant.paramType);
        if (definition && definition->name.find("light") != std::string::npos)
            return true;
    }
    return false;
}

// A pass lit by the fixed pipeline that gives off no light of its own (without lights it shows its
// emissive colour alone), or with programs that take the scene's light.
bool needsLight(const Ogre::Pass& pass)
{
    if (!pass.isProgrammable())
    {
        const Ogre::ColourValue emissive = pass.getSelfIllumination();
        const bool glows = (emissive.r > 0 || emissive.g > 0 || emissive.b > 0) ||
                           (pass.getVertexColourTracking() & Ogre::TVC_EMISSIVE);
        return pass.getLightingEnabled() && !glows;
    }
    return (pass.hasVertexProgram() && takesLight(pass.getVertexProgramParameters())) ||
           (pass.hasFragmentProgram() && takesLight(pass.getFragmentProgramParameters()));
}

bool needsLight(const Ogre::MaterialPtr& material)
{
    const Ogre::Technique* technique = material ? material->getBestTechnique() : nullptr;
    if (!technique)
        return false;
    const auto& passes = technique->getPasses();
    return std::any_of(passes.begin(), passes.end(),
                       [](const Ogre::Pass* pass) { return needsLight(*pass); });
}

bool unlit(Ogre::SceneManager& scene)
{
    const Ogre::ColourValue ambient = scene.getAmbientLight();
    return scene.getMovableObjects("Light").empty() && ambient.r == 0 && ambient.g == 0 && ambient.b == 0;
}
} // namespace

std::vector<std::string> closestNames(const std::string& name, const std::vector<std::string>& candidates)
{
    const size_t within = std::max<size_t>(2, name.size() / 3);
    std::vector<std::pair<size_t, std::string>> close;
    for (const std::string& candidate : candidates)
    {
        // A name without its group's prefix ("LitTiles" for "Demo/LitTiles") is as close as a slip.
        const std::string tail = "/" + name;
        const bool lacksPrefix = !name.empty() && candidate.size() > tail.size() &&
                                 candidate.compare(candidate.size() - tail.size(), tail.size(), tail) == 0;
        const size_t distance = lacksPrefix ? 1 : editDistance(name, candidate);
        if (distance <= within && candidate != name)
            close.emplace_back(distance, candidate);
    }
    std::sort(close.begin(), close.end());
    std::vector<std::string> names;
    for (size_t i = 0; i < close.size() && i < 3; ++i)
        names.push_back(close[i].second);
    return names;
}

std::string unknownMaterial(const std::string& name)
{
    std::string text = "no material named \"" + name + "\"";
    const std::vector<std::string> close = closestNames(name, materialNames());
    for (size_t i = 0; i < close.size(); ++i)
        text += (i == 0 ? "; did you mean \"" : i + 1 == close.size() ? " or \"" : ", \"") + close[i] + "\"";
    if (!close.empty())
        text += "?";
    const std::string bare = trimmed(name);
    if (bare != name && std::find(close.begin(), close.end(), bare) != close.end())
        text += " (the name in the file has a blank at its start or end)";
    return text;
}

bool leftDarkIn(Ogre::SceneManager& scene, const Ogre::MaterialPtr& material)
{
    // The engine's default stands for a material that does not exist, which is said otherwise.
    return material && material != Ogre::MaterialManager::getSingleton().getDefaultMaterial() &&
           unlit(scene) && needsLight(material);
}

std::vector<std::string> materialsLeftDark(Ogre::SceneManager& scene)
{
    std::vector<std::string> dark;
    for (const auto& object : scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
    {
        for (const Ogre::SubEntity* part : static_cast<Ogre::Entity*>(object.second)->getSubEntities())
        {
            const Ogre::MaterialPtr& material = part->getMaterial();
            if (leftDarkIn(scene, material) &&
                std::find(dark.begin(), dark.end(), material->getName()) == dark.end())
                dark.push_back(material->getName());
        }
    }
    return dark;
}

std::string leftDark(const std::string& material)
{
    return "Material \"" + material +
           "\" needs light, but this scene has no light and black ambient light: it "
           "shows black";
}

} // namespace hints
