/*
 * Builds entities, lights and scene nodes in one shared scene manager, which Init must set before
 * the first create call; the create functions fetch it through initialisedSceneManager under their
 * own names. createLightNode is put together from createPointLight and createSphereNode, so a
 * change to either shows in light nodes too. Engine names are the base name plus a suffix, or the
 * bare name for lights made directly, and the engine throws when a name is already taken in the
 * manager.
 */
#include "NodeFactory.h"

#include "InitCheck.h"
#include "Scene/LightPlacement.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

namespace utils
{
namespace
{
const float MARKER_SCALE = 0.025f;
} // namespace

Ogre::SceneManager* NodeFactory::mp_SceneMgr = nullptr;

// The pointer is borrowed, not owned. After a switch, what was created earlier stays in the former
// manager.
void NodeFactory::Init(Ogre::SceneManager* sceneMgr)
{
    mp_SceneMgr = sceneMgr;
}

// The node takes name + "Node", as in createLightNode, so a plane and a light node in one manager
// need different base names.
Ogre::Node* NodeFactory::createPlane(const std::string& name, const std::string& material)
{
    Ogre::SceneManager* sceneMgr = initialisedSceneManager(mp_SceneMgr, "utils::NodeFactory::createPlane");
    Ogre::Entity* planeEntity = sceneMgr->createEntity(
        name + "Entity", "plane", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    planeEntity->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    Ogre::SceneNode* planeNode = sceneMgr->createSceneNode(name + "Node");
    planeNode->attachObject(planeEntity);
    return planeNode;
}

Ogre::Node* NodeFactory::createLightNode(const std::string& name, const Ogre::Vector3& position,
                                         const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse)
{
    Ogre::SceneNode* lightNode = initialisedSceneManager(mp_SceneMgr, "utils::NodeFactory::createLightNode")
                                     ->createSceneNode(name + "Node");
    // The node itself stays at its origin: the light and the sphere both take position as their
    // offset from it and so coincide. With position (0, 5, 0), moving the node to (0, 5, 0) as
    // well would put both at (0, 10, 0).
    lightNode->attachObject(createPointLight(name + "Entity", position, direction, diffuse));
    lightNode->addChild(createSphereNode(name, position, MARKER_SCALE));
    return lightNode;
}

Ogre::Node* NodeFactory::createSphereNode(const std::string& name, const Ogre::Vector3& position, float scale)
{
    Ogre::SceneManager* sceneMgr =
        initialisedSceneManager(mp_SceneMgr, "utils::NodeFactory::createSphereNode");
    Ogre::Entity* lightBallEntity = sceneMgr->createEntity(
        name + "BallEntity", "sphere.mesh", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    Ogre::SceneNode* lightBallNode = sceneMgr->createSceneNode(name + "BallNode");
    lightBallNode->setScale(scale, scale, scale);
    lightBallNode->setPosition(position);
    lightBallNode->attachObject(lightBallEntity);
    return lightBallNode;
}

Ogre::Light* NodeFactory::createSpotLight(const std::string& name, const Ogre::Vector3& position,
                                          const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse)
{
    Ogre::Light* lightEntity =
        initialisedSceneManager(mp_SceneMgr, "utils::NodeFactory::createSpotLight")->createLight(name);
    lightEntity->setType(Ogre::Light::LT_SPOTLIGHT);
    placeLight(lightEntity, position, direction);
    lightEntity->setDiffuseColour(diffuse);
    // The angles span the whole cone: 45 degrees reaches 22.5 degrees to either side of the axis.
    lightEntity->setSpotlightRange(Ogre::Radian(Ogre::Degree(5)), Ogre::Radian(Ogre::Degree(45)), 0.0f);
    return lightEntity;
}

Ogre::Light* NodeFactory::createPointLight(const std::string& name, const Ogre::Vector3& position,
                                           const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse)
{
    Ogre::Light* lightEntity =
        initialisedSceneManager(mp_SceneMgr, "utils::NodeFactory::createPointLight")->createLight(name);
    lightEntity->setType(Ogre::Light::LT_POINT);
    placeLight(lightEntity, position, direction);
    lightEntity->setDiffuseColour(diffuse);
    return lightEntity;
}
} // namespace utils
