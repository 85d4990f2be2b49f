#include "TiskavarApp.h"

#include "Utils/MatReader.h"

TiskavarApp::TiskavarApp() {}

TiskavarApp::~TiskavarApp() {}

void TiskavarApp::createScene()
{
    const std::string materialName = utils::MatReader::Read("material.txt");

    Ogre::Entity* ogreHeadEntity = mSceneMgr->createEntity(
        "Head", "ogrehead.mesh", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    // One material for the whole entity replaces the materials of every part of the mesh. Without one
    // the parts keep their own, which show on this unlit scene, where the engine's default would be black.
    if (!materialName.empty())
        ogreHeadEntity->setMaterialName(materialName,
                                        Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);

    Ogre::SceneNode* ogreHeadNode =
        mSceneMgr->getRootSceneNode()->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    ogreHeadNode->attachObject(ogreHeadEntity);
}
