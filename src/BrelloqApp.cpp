#include "BrelloqApp.h"

#include "Scene/GroundPlaneMesh.h"
#include "Scene/LightPlacement.h"
#include "Utils/MatReader.h"

BrelloqApp::BrelloqApp() {}

BrelloqApp::~BrelloqApp() {}

void BrelloqApp::createScene()
{
    const std::string materialName = utils::MatReader::Read("material.txt");

    // Raised 110 units over the water, keeping the framework's aim toward negative z.
    mCamera->getParentSceneNode()->setPosition(0, 100, 0);

    createGroundPlaneMesh();
    Ogre::Entity* waterPlaneEnt = mSceneMgr->createEntity(
        "WaterPlaneEntity", "plane", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    waterPlaneEnt->setMaterialName(materialName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    Ogre::SceneNode* waterPlaneNode =
        mSceneMgr->getRootSceneNode()->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    waterPlaneNode->attachObject(waterPlaneEnt);
    waterPlaneNode->rotate(Ogre::Vector3(0, 1, 0), Ogre::Radian(Ogre::Math::HALF_PI), Ogre::Node::TS_LOCAL);

    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.5, 0.5, 0.5, 1.0));
    Ogre::Light* directionalLight = mSceneMgr->createLight("MainLight");
    directionalLight->setType(Ogre::Light::LT_DIRECTIONAL);
    directionalLight->setDiffuseColour(Ogre::ColourValue(0.25, 0.25, 0.0, 1.0));
    directionalLight->setSpecularColour(Ogre::ColourValue(0.25, 0.25, 0.0, 1.0));
    // The light stays off the scene graph, so only its own position and direction can place it.
    placeLight(directionalLight, Ogre::Vector3(20, 80, 50), Ogre::Vector3(0, -1, 1));
}
