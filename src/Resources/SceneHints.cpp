#include "Resources/SceneHints.h"

#include <OgreEntity.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <string_view>

namespace hints
{
namespace
{
// Longer names are no slip of the keyboard, and comparing them with every material would cost much.
const size_t LONGEST_NAME = 256;
// As many names as a suggestion offers.
const size_t SUGGESTIONS = 3;

// The edit distance of `a` and `b` where it is at most `bound`, otherwise bound + 1. What the two share at
// their start and end costs nothing; of the rest, only the cells within `bound` of the diagonal can be that
// close, and once a whole row of them is past it, so is the end. `row` is room for the work.
size_t editDistanceWithin(std::string_view a, std::string_view b, size_t bound, std::vector<size_t>& row)
{
    const size_t past = bound + 1;
    if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > bound)
        return past;
    const size_t shared = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    a.remove_prefix(shared);
    b.remove_prefix(shared);
    const size_t sharedEnd = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin();
    a.remove_suffix(sharedEnd);
    b.remove_suffix(sharedEnd);
    // Cells never reached by the band stay past the bound.
    row.assign(b.size() + 1, past);
    for (size_t j = 0; j <= std::min(b.size(), bound); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
    {
        const size_t from = i > bound ? i - bound : 1;
        const size_t to = std::min(b.size(), i + bound);
        size_t diagonal = row[from - 1];
        row[from - 1] = std::min(i, past);
        size_t least = row[from - 1];
        for (size_t j = from; j <= to; ++j)
        {
            const size_t above = row[j];
            row[j] = std::min(std::min(above, row[j - 1]) + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1));
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least >= past)
            return past;
    }
    return std::min(row[b.size()], past);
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

// Whether a colour that a texture unit blends is black without light: the lit colour (the colour that
// the first unit blends with) and the specular colour are; a texture or a colour of the unit's own is not.
bool blackWithoutLight(Ogre::LayerBlendSource source, bool currentBlack)
{
    switch (source)
    {
    case Ogre::LBS_CURRENT:
        return currentBlack;
    case Ogre::LBS_DIFFUSE:
    case Ogre::LBS_SPECULAR:
        return true;
    default:
        return false;
    }
}

// Whether the colour after a texture unit's blend is black, where the colour before it is `currentBlack`:
// a product is black where one of its factors is, a sum or a blend where both are.
bool blackAfter(const Ogre::LayerBlendModeEx& blend, bool currentBlack)
{
    const bool first = blackWithoutLight(blend.source1, currentBlack);
    const bool second = blackWithoutLight(blend.source2, currentBlack);
    switch (blend.operation)
    {
    case Ogre::LBX_SOURCE1:
        return first;
    case Ogre::LBX_SOURCE2:
        return second;
    case Ogre::LBX_MODULATE:
    case Ogre::LBX_MODULATE_X2:
    case Ogre::LBX_MODULATE_X4:
        return first || second;
    default:
        return first && second;
    }
}

// Whether the colour that the fixed pipeline's lighting gives is what the pass shows after its texture
// units: an environment map added to it or put in its place shows without light.
bool showsLitColour(const Ogre::Pass& pass)
{
    bool black = true;
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
        black = blackAfter(unit->getColourBlendMode(), black);
    return black;
}
} // namespace

bool needsLight(const Ogre::Pass& pass)
{
    if (!pass.isProgrammable())
    {
        const Ogre::ColourValue emissive = pass.getSelfIllumination();
        const bool glows = (emissive.r > 0 || emissive.g > 0 || emissive.b > 0) ||
                           (pass.getVertexColourTracking() & Ogre::TVC_EMISSIVE);
        return pass.getLightingEnabled() && !glows && showsLitColour(pass);
    }
    return (pass.hasVertexProgram() && takesLight(pass.getVertexProgramParameters())) ||
           (pass.hasFragmentProgram() && takesLight(pass.getFragmentProgramParameters()));
}

namespace
{
bool materialNeedsLight(const Ogre::MaterialPtr& material)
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
    if (name.size() > LONGEST_NAME)
        return {};
    // The closest so far, closest first, then by name; a candidate must come at least as close as the
    // last of them to take its place.
    std::vector<std::pair<size_t, std::string>> close;
    const size_t within = std::max<size_t>(2, name.size() / 3);
    const std::string tail = "/" + name;
    std::vector<size_t> row;
    for (const std::string& candidate : candidates)
    {
        const size_t bound = close.size() < SUGGESTIONS ? within : close.back().first;
        // A name without its group's prefix ("LitTiles" for "Demo/LitTiles") is as close as a slip.
        const bool lacksPrefix = !name.empty() && candidate.size() > tail.size() &&
                                 candidate.compare(candidate.size() - tail.size(), tail.size(), tail) == 0;
        const size_t distance = lacksPrefix ? 1 : editDistanceWithin(name, candidate, bound, row);
        if (distance > bound || candidate == name)
            continue;
        close.emplace(std::upper_bound(close.begin(), close.end(), std::make_pair(distance, candidate)),
                      distance, candidate);
        if (close.size() > SUGGESTIONS)
            close.pop_back();
    }
    std::vector<std::string> names;
    for (const auto& entry : close)
        names.push_back(entry.second);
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
           unlit(scene) && materialNeedsLight(material);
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
