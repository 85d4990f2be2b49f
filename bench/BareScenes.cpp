/*
 * Fills a scene manager with one of four scenes: two stand on a shared ground plane, one shows a
 * quad built by hand and one a loaded head mesh. Each builder puts the given material on its main
 * entity. The plane scenes also move the camera through its parent node, so the camera must
 * already be attached to one. Object and mesh names are fixed, so a second build under the same
 * names would clash.
 */
#include "BareScenes.h"

#include <Ogre.h>

namespace
{
// With this name the engine searches its groups for the resource, so the builders need not know
// where a mesh or material was declared.
const Ogre::String& ANY_GROUP = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;

void createGroundPlane()
{
    // The plane faces up and lies at y = -10. Its 1500 units are cut into 20 segments of 75 units
    // each way, and the texture repeats 5 times, once every 300 units. The mesh must be made
    // before an entity can ask for "plane".
    Ogre::MeshManager::getSingleton().createPlane(
        "plane", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
        Ogre::Plane(Ogre::Vector3::UNIT_Y, -10), 1500, 1500, 20, 20, true, 1, 5, 5, Ogre::Vector3::UNIT_Z,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
}

Ogre::SceneNode* attachToNewNode(Ogre::SceneManager* sceneMgr, Ogre::MovableObject* object)
{
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode();
    node->attachObject(object);
    return node;
}

// A yellow point light with its own position and a small sphere at the same place.
void addMarkedLight(Ogre::SceneManager* sceneMgr, const std::string& name, const Ogre::Vector3& position)
{
    // This node stays at the origin because the light carries the position itself. Moving the node
    // as well would add the two, and a light meant for x = -150 would end up at -300.
    Ogre::SceneNode* lightNode = sceneMgr->getRootSceneNode()->createChildSceneNode(name + "Node");
    Ogre::Light* light = sceneMgr->createLight(name + "Entity");
    light->setType(Ogre::Light::LT_POINT);
    light->setDiffuseColour(Ogre::ColourValue(1, 1, 0, 1));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    light->setPosition(position);
#pragma GCC diagnostic pop
    lightNode->attachObject(light);

    Ogre::SceneNode* ballNode = lightNode->createChildSceneNode(name + "BallNode", position);
    ballNode->setScale(0.025f, 0.025f, 0.025f);
    ballNode->attachObject(sceneMgr->createEntity(name + "BallEntity", "sphere.mesh", ANY_GROUP));
}
} // namespace

void buildDunmirelScene(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, const std::string& material)
{
    // Only the position changes. The orientation set earlier is kept, so a level camera stays
    // level, here 110 units above the plane.
    camera->getParentSceneNode()->setPosition(0, 100, 450);
    createGroundPlane();
    Ogre::Entity* floor = sceneMgr->createEntity("floorEntity", "plane", ANY_GROUP);
    floor->setMaterialName(material, ANY_GROUP);
    sceneMgr->getRootSceneNode()->createChildSceneNode("floorNode")->attachObject(floor);
    addMarkedLight(sceneMgr, "spotLight1", Ogre::Vector3(-150, 100, 0));
    addMarkedLight(sceneMgr, "spotLight2", Ogre::Vector3(150, 100, 0));
    sceneMgr->setAmbientLight(Ogre::ColourValue(0.5, 0.5, 0.5, 1));
}

void buildHalvexaScene(Ogre::SceneManager* sceneMgr, Ogre::Camera*, const std::string& material)
{
    Ogre::ManualObject* quad = sceneMgr->createManualObject("Quad");
    quad->begin("", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const float corners[4][2] = {{-5, -5}, {-5, 5}, {5, -5}, {5, 5}};
    const Ogre::ColourValue colours[4] = {Ogre::ColourValue::Green, Ogre::ColourValue::Blue,
                                          Ogre::ColourValue::White, Ogre::ColourValue::Red};
    for (int i = 0; i < 4; ++i)
    {
        // A call to position starts a new vertex, and the texture coordinate and colour that
        // follow belong to it, so this order matters.
        quad->position(corners[i][0], corners[i][1], 0);
        // Texture v runs downwards while y runs upwards, hence the flip: corner (-5, -5) gets (0,
        // 1) and corner (5, 5) gets (1, 0).
        quad->textureCoord(corners[i][0] < 0 ? 0 : 1, corners[i][1] < 0 ? 1 : 0);
        quad->colour(colours[i]);
    }
    // Both triangles run counter-clockwise seen from positive z, which makes that side the front.
    // Reversed indices would turn the quad away under default culling.
    quad->triangle(0, 2, 1);
    quad->triangle(2, 3, 1);
    quad->end();
    quad->convertToMesh("Quad");

    // The single argument is the mesh name from the conversion above; the engine generates the
    // entity's own name.
    Ogre::Entity* entity = sceneMgr->createEntity("Quad");
    entity->setMaterialName(material, ANY_GROUP);
    sceneMgr->getRootSceneNode()->createChildSceneNode("Node1")->attachObject(entity);
}

void buildBrelloqScene(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, const std::string& material)
{
    camera->getParentSceneNode()->setPosition(0, 100, 0);
    createGroundPlane();
    Ogre::Entity* water = sceneMgr->createEntity("WaterPlaneEntity", "plane", ANY_GROUP);
    water->setMaterialName(material, ANY_GROUP);
    // The plane is square, so a quarter turn keeps its outline and only turns the texture
    // directions.
    attachToNewNode(sceneMgr, water)->yaw(Ogre::Radian(Ogre::Math::HALF_PI));

    sceneMgr->setAmbientLight(Ogre::ColourValue(0.5, 0.5, 0.5, 1));
    Ogre::Light* light = sceneMgr->createLight("MainLight");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    light->setDiffuseColour(Ogre::ColourValue(0.25, 0.25, 0, 1));
    light->setSpecularColour(Ogre::ColourValue(0.25, 0.25, 0, 1));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    light->setPosition(20, 80, 50);
    // The light travels down and towards positive z. No node carries it, so these are world
    // directions.
    light->setDirection(0, -1, 1);
#pragma GCC diagnostic pop
}

void buildTiskavarScene(Ogre::SceneManager* sceneMgr, Ogre::Camera*, const std::string& material)
{
    Ogre::Entity* head = sceneMgr->createEntity("Head", "ogrehead.mesh", ANY_GROUP);
    head->setMaterialName(material, ANY_GROUP);
    attachToNewNode(sceneMgr, head);
}
