#include "MaterialSelection.h"

#include "Problems.h"
#include "Resources/SceneHints.h"
#include "Utils/MatReader.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>

namespace live
{
namespace
{
const char* const CAUSE = "selection";

Ogre::MaterialPtr materialNamed(const std::string& name)
{
    return Ogre::MaterialManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

// A material of a script that has problems is what the engine could make of the script (a pass without
// the program that no script defines, say): the problems say why it shows as it does, not the light.
bool fromBrokenScript(const Ogre::MaterialPtr& material, const Problems& problems)
{
    return material && problems.anyIn(material->getOrigin());
}

// Where the selected material does not exist the engine shows its default in its place. A part of a
// mesh file that names the default itself (a light marker) shows its own material, not the selection.
// Where none is selected, a scene may leave a mesh its own materials (the head) in place of the default.
bool showsSelection(Ogre::SubEntity& part, const std::string& selected, bool selectionExists)
{
    const Ogre::MaterialPtr& shown = part.getMaterial();
    if (selectionExists)
        return shown && shown->getName() == selected;
    const Ogre::MaterialPtr& fallback = Ogre::MaterialManager::getSingleton().getDefaultMaterial();
    const Ogre::SubMesh* sub = part.getSubMesh();
    const bool fromFile = !part.getParent()->getMesh()->isManuallyLoaded();
    const bool ownMaterial = fromFile && sub->getMaterialName() == fallback->getName();
    const bool keptOwn = fromFile && selected.empty() && shown && shown != fallback &&
                         shown->getName() == sub->getMaterialName();
    return (shown == fallback && !ownMaterial) || keptOwn;
}
} // namespace

void MaterialSelection::start(Ogre::SceneManager& scene, Problems& problems)
{
    utils::MatReader::ReadQuietly(mFile, mSelected);
    const std::string& selected = mSelected;
    const bool exists = !selected.empty() && materialNamed(selected);
    mParts.clear();
    for (const auto& object : scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
    {
        for (Ogre::SubEntity* part : static_cast<Ogre::Entity*>(object.second)->getSubEntities())
        {
            if (showsSelection(*part, selected, exists))
                mParts.push_back(part);
        }
    }
    std::vector<Problem> found;
    if (!selected.empty() && !exists)
        found.push_back({utils::MatReader::Source(mFile), 0, hints::unknownMaterial(selected)});
    for (const std::string& material : hints::materialsLeftDark(scene))
    {
        if (!fromBrokenScript(materialNamed(material), problems))
            found.push_back({"", 0, hints::leftDark(material)});
    }
    problems.report(CAUSE, found);
}

void MaterialSelection::reload(Problems& problems)
{
    mSelected = utils::MatReader::Read(mFile);
    if (show(problems))
        Problems::logReloaded(mFile, "shows " + mSelected);
}

// While the selected one is missing, what it is said to be like changes with every material defined.
void MaterialSelection::defined(const std::vector<std::string>& materials, Problems& problems)
{
    if (mSelected.empty())
        return;
    if (!materialNamed(mSelected) ||
        std::find(materials.begin(), materials.end(), mSelected) != materials.end())
        show(problems);
}

bool MaterialSelection::show(Problems& problems)
{
    const std::string& selected = mSelected;
    const Ogre::MaterialPtr material = selected.empty() ? nullptr : materialNamed(selected);
    // Loaded before the parts are given it: what the engine throws as it loads one would otherwise come
    // out of the next frame and end the program. The parts keep what they showed.
    try
    {
        if (material)
            material->load();
    }
    catch (const Ogre::Exception& e)
    {
        problems.report(CAUSE, {{mFile, 0, "\"" + selected + "\" is not shown: " + e.getDescription()}});
        return false;
    }
    for (Ogre::SubEntity* part : mParts)
    {
        // None selected: the parts show what a start with none selected shows, their mesh's own, or the
        // engine's default for a mesh made in code that names none (the floor, the water).
        if (selected.empty() && !part->getSubMesh()->getMaterialName().empty())
            part->setMaterialName(part->getSubMesh()->getMaterialName(),
                                  Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        else
            part->setMaterial(material ? material
                                       : Ogre::MaterialManager::getSingleton().getDefaultMaterial());
    }

    // Asked once the parts show it: the technique that the engine uses is known once it is loaded.
    std::vector<Problem> found;
    if (!material && !selected.empty())
        found.push_back({utils::MatReader::Source(mFile), 0, hints::unknownMaterial(selected)});
    else if (!mParts.empty() && !fromBrokenScript(material, problems) &&
             hints::leftDarkIn(*mParts.front()->getParent()->_getManager(), material))
        found.push_back({mFile, 0, hints::leftDark(selected)});
    problems.report(CAUSE, found);
    return found.empty();
}
} // namespace live
