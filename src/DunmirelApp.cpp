#include "DunmirelApp.h"

#include "Scene/GroundPlaneMesh.h"
#include "Utils/MatReader.h"
#include "Utils/NodeFactory.h"

DunmirelApp::DunmirelApp() {}

DunmirelApp::~DunmirelApp() {}

void DunmirelApp::createScene()
{
    const std::string materialName = utils::MatReader::Read("material.txt");

    // Raised and pulled back, keeping the framework's aim, so both lights and the floor between them
    // are in view.
    mCamera->getParentSceneNode()->setPosition(0, 100, 450);

    createGroundPlaneMesh();

    // "spotLight" is only a name: both lights are point lights, and each light node stays at the origin
    // so that the light and its marker lie at the given position in world space.
    const Ogre::Vector3 direction(1, -1, 0);
    const Ogre::ColourValue yellow(1, 1, 0, 1);
    utils::NodeFactory::Init(mSceneMgr);
    Ogre::SceneNode* root = mSceneMgr->getRootSceneNode();
    root->addChild(utils::NodeFactory::createPlane("floor", materialName));
    root->addChild(
        utils::NodeFactory::createLightNode("spotLight1", Ogre::Vector3(-150, 100, 0), direction, yellow));
    root->addChild(
        utils::NodeFactory::createLightNode("spotLight2", Ogre::Vector3(150, 100, 0), direction, yellow));

    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.5, 0.5, 0.5, 1));
}
