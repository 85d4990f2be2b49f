/*
 * Calls NodeFactory's static functions and looks up what they made in the scene manager, by names
 * formed from the caller's name plus a suffix such as Node, Entity, BallNode or BallEntity. The
 * fixture hands its scene manager to NodeFactory::Init and registers the mesh "plane" before the
 * test body runs. Planes, light nodes and sphere nodes come back without a parent, so a caller has
 * to attach them before they belong to the scene graph. The two plain light functions make a light
 * on no node at all, and one parameterised test covers both.
 */
#include "SceneTestEngine.h"

#include "Utils/NodeFactory.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

namespace
{
using utils::NodeFactory;

// Off the origin and with unequal components, so that a position which is dropped, negated or has
// its axes swapped fails the comparisons.
const Ogre::Vector3 POSITION(-150, 100, 0);
const Ogre::Vector3 DIRECTION(1, -1, 0);
const Ogre::ColourValue YELLOW(1, 1, 0, 1);

class NodeFactoryTest : public ::testing::Test
{
protected:
    // The member initialisers below have run by the time this body starts, so sceneMgr is already
    // valid. Init is repeated for each test because each has a new engine, and the factory must
    // not go on using the scene manager of the one before.
    NodeFactoryTest()
    {
        NodeFactory::Init(sceneMgr);
        Ogre::MeshManager::getSingleton().createPlane("plane",
                                                      Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                      Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
    }

    // Both counts cover the whole scene manager, including objects attached to nothing, which is
    // how leftovers of a failed call would show.
    size_t lightCount() const { return sceneMgr->getMovableObjects("Light").size(); }
    size_t entityCount() const { return sceneMgr->getMovableObjects("Entity").size(); }

    SceneTestEngine engine;
    Ogre::SceneManager* sceneMgr = engine.sceneManager();
};

TEST_F(NodeFactoryTest, PlaneIsANamedEntityWithTheMaterialOnAFreeNode)
{
    Ogre::MaterialManager::getSingleton().create("Test/Floor",
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);

    Ogre::Node* node = NodeFactory::createPlane("floor", "Test/Floor");

    ASSERT_TRUE(sceneMgr->hasSceneNode("floorNode"));
    EXPECT_EQ(node, sceneMgr->getSceneNode("floorNode"));
    // A null parent means that the factory did not hang the node under the root; placing it is
    // left to the caller.
    EXPECT_EQ(node->getParent(), nullptr);
    Ogre::Entity* entity = sceneMgr->getEntity("floorEntity");
    EXPECT_EQ(entity->getMesh()->getName(), "plane");
    EXPECT_EQ(entity->getSubEntity(0)->getMaterialName(), "Test/Floor");
    EXPECT_EQ(entity->getParentSceneNode(), node);
}

TEST_F(NodeFactoryTest, LightNodeIsAFreeNodeWithItsLightAndItsMarker)
{
    Ogre::Node* node = NodeFactory::createLightNode("spotLight1", POSITION, DIRECTION, YELLOW);

    // The factory returns the base type Ogre::Node, while attached objects are known only to
    // SceneNode. The cast holds because the node is one that the scene manager made, as the next
    // check confirms.
    auto* lightNode = static_cast<Ogre::SceneNode*>(node);
    EXPECT_EQ(lightNode, sceneMgr->getSceneNode("spotLight1Node"));
    EXPECT_EQ(lightNode->getParent(), nullptr);
    // The light node itself stays at the origin. The requested position goes to the children
    // instead: the marker sits at (-150, 100, 0) within the light node's space, so moving the node
    // later shifts it by the same amount.
    EXPECT_EQ(lightNode->getPosition(), Ogre::Vector3::ZERO);
    ASSERT_EQ(lightNode->numAttachedObjects(), 1u);
    Ogre::Light* light = sceneMgr->getLight("spotLight1Entity");
    EXPECT_EQ(lightNode->getAttachedObject(0), light);
    EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
    EXPECT_EQ(light->getDiffuseColour(), YELLOW);

    ASSERT_EQ(lightNode->numChildren(), 1u);
    Ogre::SceneNode* ball = sceneMgr->getSceneNode("spotLight1BallNode");
    EXPECT_EQ(lightNode->getChild(0), ball);
    EXPECT_EQ(ball->getScale(), Ogre::Vector3(0.025f));
    EXPECT_EQ(ball->getPosition(), POSITION);
    Ogre::Entity* ballEntity = sceneMgr->getEntity("spotLight1BallEntity");
    EXPECT_EQ(ballEntity->getMesh()->getName(), "sphere.mesh");
    EXPECT_EQ(ballEntity->getParentSceneNode(), ball);

    // One light and one entity, the marker, are the full yield of a call.
    EXPECT_EQ(lightCount(), 1u);
    EXPECT_EQ(entityCount(), 1u);
}

// The light and its marker are placed relative to the light node: wherever the caller puts the node,
// both stay together.
TEST_F(NodeFactoryTest, LightAndMarkerMoveWithTheLightNode)
{
    Ogre::Node* node = NodeFactory::createLightNode("spotLight1", POSITION, DIRECTION, YELLOW);
    // The node comes back free, so it has to be put under the root first; otherwise the update
    // from the root would not reach it.
    sceneMgr->getRootSceneNode()->addChild(node);
    node->setPosition(10, -20, 30);
    sceneMgr->getRootSceneNode()->_update(true, false);

    // (-150, 100, 0) plus (10, -20, 30) gives (-140, 80, 30) for both. The comparison allows a
    // small tolerance for rounding in the derived transforms.
    const Ogre::Vector3 expected = POSITION + Ogre::Vector3(10, -20, 30);
    EXPECT_TRUE(sceneMgr->getLight("spotLight1Entity")->getDerivedPosition().positionEquals(expected));
    EXPECT_TRUE(sceneMgr->getSceneNode("spotLight1BallNode")->_getDerivedPosition().positionEquals(expected));
}

TEST_F(NodeFactoryTest, SecondLightNodeOfOneNameFailsFirstAndKeepsTheFirst)
{
    Ogre::Node* first = NodeFactory::createLightNode("spotLight1", POSITION, DIRECTION, YELLOW);

    try
    {
        // Position and colour differ from the first call, so the checks at the end can tell
        // whether the first light or marker was overwritten.
        NodeFactory::createLightNode("spotLight1", -POSITION, DIRECTION, Ogre::ColourValue::Red);
        FAIL() << "a second light node of one name was made";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        // The message has to name the node, not the light or the marker: this shows that the clash
        // is met when the node is created, before a second light or ball could be left behind
        // without an owner.
        EXPECT_NE(e.getDescription().find("spotLight1Node"), std::string::npos) << e.getDescription();
        EXPECT_NE(e.getDescription().find("already exists"), std::string::npos) << e.getDescription();
    }

    EXPECT_EQ(lightCount(), 1u);
    EXPECT_EQ(entityCount(), 1u);
    EXPECT_EQ(sceneMgr->getSceneNode("spotLight1Node"), first);
    EXPECT_EQ(first->numChildren(), 1u);
    EXPECT_EQ(sceneMgr->getLight("spotLight1Entity")->getDiffuseColour(), YELLOW);
    EXPECT_EQ(sceneMgr->getSceneNode("spotLight1BallNode")->getPosition(), POSITION);
}

TEST_F(NodeFactoryTest, SphereNodeTakesPositionAndUniformScale)
{
    Ogre::Node* node = NodeFactory::createSphereNode("marker", Ogre::Vector3(1, 2, 3), 2.0f);

    EXPECT_EQ(node, sceneMgr->getSceneNode("markerBallNode"));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(node->getScale(), Ogre::Vector3(2.0f));
    EXPECT_EQ(sceneMgr->getEntity("markerBallEntity")->getParentSceneNode(), node);
}

// One row of the parameterised light test: the label, the factory function to call and the light
// type it must give.
struct LightCase
{
    const char* name;
    // Both light functions share this signature, so a plain function pointer is enough to run them
    // through one test body.
    Ogre::Light* (*create)(const std::string&, const Ogre::Vector3&, const Ogre::Vector3&,
                           const Ogre::ColourValue&);
    Ogre::Light::LightTypes type;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// LightCase; without it a failure would print the struct's raw bytes.
void PrintTo(const LightCase& lightCase, std::ostream* out)
{
    *out << lightCase.name;
}

// The parameter is added through WithParamInterface because NodeFactoryTest already derives from
// Test; TestWithParam would bring in a second Test base.
class LightFactory : public NodeFactoryTest, public ::testing::WithParamInterface<LightCase>
{
};

TEST_P(LightFactory, KeepsTheNameAndTheSettings)
{
    // The direction is passed with length 2, while the check below compares it by angle with a
    // unit vector, within 0.01 degrees.
    Ogre::Light* light = GetParam().create("lamp", Ogre::Vector3(5, 6, 7), Ogre::Vector3(0, 0, -2), YELLOW);

    EXPECT_EQ(sceneMgr->getLight("lamp"), light);
    EXPECT_EQ(light->getType(), GetParam().type);
    // With no parent node there is no transform to add, so the derived position and direction must
    // equal the values passed in.
    EXPECT_FALSE(light->isAttached());
    EXPECT_EQ(light->getDerivedPosition(), Ogre::Vector3(5, 6, 7));
    EXPECT_TRUE(
        light->getDerivedDirection().directionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Degree(0.01f)));
    EXPECT_EQ(light->getDiffuseColour(), YELLOW);
    EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue::Black) << "the engine's default";
}

// The lambda's result becomes the end of the test name, as in
// Kinds/LightFactory.KeepsTheNameAndTheSettings/Point, so labels must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LightFactory,
    ::testing::Values(LightCase{"Point", &NodeFactory::createPointLight, Ogre::Light::LT_POINT},
                      LightCase{"Spot", &NodeFactory::createSpotLight, Ogre::Light::LT_SPOTLIGHT}),
    [](const ::testing::TestParamInfo<LightCase>& info) { return info.param.name; });

TEST_F(NodeFactoryTest, SpotLightConeIsFiveToFortyFiveDegreesWithoutFalloff)
{
    Ogre::Light* light = NodeFactory::createSpotLight("spot", POSITION, DIRECTION, YELLOW);

    // The angles come back as radians, and converting them to degrees rounds, hence the float
    // comparison; the falloff is a plain number and is compared exactly.
    EXPECT_FLOAT_EQ(Ogre::Degree(light->getSpotlightInnerAngle()).valueDegrees(), 5);
    EXPECT_FLOAT_EQ(Ogre::Degree(light->getSpotlightOuterAngle()).valueDegrees(), 45);
    EXPECT_EQ(light->getSpotlightFalloff(), 0);
}
} // namespace
