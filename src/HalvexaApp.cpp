#include "HalvexaApp.h"

#include "Utils/ManualObjectFactory.h"
#include "Utils/MatReader.h"

namespace
{
const char* const CHANGE_MATERIAL = "HalvexaApp::changeMaterial";

// The engine indexes techniques, passes and texture units unchecked, so a part that the material lacks
// is reported as a missing item before it is looked up.
void requirePart(size_t count, const std::string& part, const std::string& material)
{
    if (count == 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The material '" + material + "' has no " + part,
                    CHANGE_MATERIAL);
}
} // namespace

HalvexaApp::HalvexaApp() {}

HalvexaApp::~HalvexaApp() {}

void HalvexaApp::createScene()
{
    const std::string materialName = utils::MatReader::Read("material.txt");
    const Ogre::Vector3 quadPosition(0, 0, 0);

    // The quad is built with the engine's default material, which is what a quad without one gets anyway
    // (an empty name draws a warning); the entity gets the selected one.
    utils::ManualObjectFactory::Init(mSceneMgr);
    utils::ManualObjectFactory::CreateQuad(
        Ogre::MaterialManager::getSingleton().getDefaultMaterial()->getName(), 5.0f);
    Ogre::Entity* ent1 = mSceneMgr->createEntity(utils::ManualObjectFactory::QUAD_NAME);
    ent1->setMaterialName(materialName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);

    Ogre::SceneNode* node1 = mSceneMgr->getRootSceneNode()->createChildSceneNode("Node1", Ogre::Vector3::ZERO,
                                                                                 Ogre::Quaternion::IDENTITY);
    node1->attachObject(ent1);
    node1->setPosition(quadPosition);
}

void HalvexaApp::changeMaterial(const std::string& material, std::string texture)
{
    Ogre::MaterialPtr pMaterial = Ogre::MaterialManager::getSingleton().getByName(
        material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!pMaterial)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No material named '" + material + "' exists",
                    CHANGE_MATERIAL);

    requirePart(pMaterial->getNumTechniques(), "technique 0", material);
    Ogre::Technique* technique = pMaterial->getTechnique(0);
    requirePart(technique->getNumPasses(), "pass 0 in technique 0", material);
    Ogre::Pass* pass = technique->getPass(0);
    requirePart(pass->getNumTextureUnitStates(), "texture unit 0 in pass 0 of technique 0", material);
    Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
    unit->setTextureName(texture, Ogre::TEX_TYPE_2D);
    pMaterial.reset();
}
