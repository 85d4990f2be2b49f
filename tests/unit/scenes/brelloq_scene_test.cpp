/*
 * Builds BrelloqApp's scene without a window and checks the water plane, the light, the ambient
 * colour and the camera. Each test calls the fixture's build(), which runs the camera step,
 * records the state before the scene and then lets the app add its objects. The tests compare the
 * finished scene graph with that record or with fixed values. A test that selects a material must
 * write the material file before build().
 */
#include "GroundPlaneExpectations.h"
#include "MeshContents.h"
#include "SceneProbe.h"
#include "SceneTestEngine.h"
#include "ScratchFolder.h"

#include "BrelloqApp.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

namespace
{
class BrelloqScene : public ::testing::Test
{
protected:
    // The order matters: the orientation and the child count are taken between the camera step and
    // the scene, so that the tests see only what the scene itself changes. The final update brings
    // the derived transforms of the whole graph up to date.
    void build()
    {
        app.placeCamera();
        cameraOrientation = app.camera()->getDerivedOrientation();
        rootChildrenBefore = sceneMgr->getRootSceneNode()->numChildren();
        app.buildScene();
        sceneMgr->getRootSceneNode()->_update(true, false);
    }

    // Members are constructed in this order and destroyed in reverse: the empty working directory
    // is in place before the engine starts and is left only after the engine is gone. sceneMgr
    // needs the engine, and app needs sceneMgr.
    ScratchFolder folder;
    SceneTestEngine engine;
    Ogre::SceneManager* sceneMgr = engine.sceneManager();
    SceneProbe<BrelloqApp> app{sceneMgr};
    Ogre::Quaternion cameraOrientation;
    size_t rootChildrenBefore = 0;
};

TEST_F(BrelloqScene, WaterEntityWithTheSelectedMaterialOnAQuarterTurnedNode)
{
    // Created before build(), so that the name in the file already stands for a real material when
    // the scene is built.
    Ogre::MaterialManager::getSingleton().create("Test/Water",
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    folder.writeMaterialFile("Test/Water");

    build();

    Ogre::Entity* water = sceneMgr->getEntity("WaterPlaneEntity");
    EXPECT_EQ(water->getMesh()->getName(), "plane");
    EXPECT_EQ(water->getSubEntity(0)->getMaterialName(), "Test/Water");
    Ogre::SceneNode* node = water->getParentSceneNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), sceneMgr->getRootSceneNode());
    EXPECT_EQ(sceneMgr->getRootSceneNode()->numChildren(), rootChildrenBefore + 1);
    EXPECT_EQ(node->numAttachedObjects(), 1u);
    EXPECT_EQ(node->_getDerivedPosition(), Ogre::Vector3::ZERO);
    // The tolerance of 0.01 degrees absorbs float rounding in the quaternion.
    EXPECT_TRUE(node->_getDerivedOrientation().equals(
        Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)));
    EXPECT_EQ(sceneMgr->getMovableObjects("Entity").size(), 1u);
    expectGroundPlaneMesh();
}

// The quarter turn about y carries the corner (-750, -10, -750) to (-750, -10, 750), another
// corner of the same square, so the box in world space equals the one in the mesh's own space.
TEST_F(BrelloqScene, PlaneStillSpansFifteenHundredUnitsTenBelowTheOrigin)
{
    build();

    Ogre::Entity* water = sceneMgr->getEntity("WaterPlaneEntity");
    Ogre::AxisAlignedBox world;
    // The box starts out empty, so the first merged vertex sets both of its corners and the origin
    // does not slip in.
    for (const Ogre::Vector3& vertex : readSubMesh(*water->getMesh(), 0).positions)
        world.merge(water->getParentSceneNode()->_getFullTransform() * vertex);
    EXPECT_TRUE(world.getMinimum().positionEquals(Ogre::Vector3(-750, -10, -750), 0.01f)) << world;
    EXPECT_TRUE(world.getMaximum().positionEquals(Ogre::Vector3(750, -10, 750), 0.01f)) << world;
}

TEST_F(BrelloqScene, OneDimYellowDirectionalLightOffTheSceneGraphOverGreyAmbient)
{
    build();

    EXPECT_EQ(sceneMgr->getAmbientLight(), Ogre::ColourValue(0.5, 0.5, 0.5, 1));
    ASSERT_EQ(sceneMgr->getMovableObjects("Light").size(), 1u);
    Ogre::Light* light = sceneMgr->getLight("MainLight");
    EXPECT_EQ(light->getType(), Ogre::Light::LT_DIRECTIONAL);
    // Without a parent node, the derived direction and position below are the light's own values.
    EXPECT_FALSE(light->isAttached());
    EXPECT_TRUE(light->getDerivedDirection().directionEquals(Ogre::Vector3(0, -1, 1).normalisedCopy(),
                                                             Ogre::Degree(0.01f)));
    EXPECT_EQ(light->getDerivedPosition(), Ogre::Vector3(20, 80, 50));
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(0.25, 0.25, 0, 1));
    EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue(0.25, 0.25, 0, 1));
}

TEST_F(BrelloqScene, CameraRaisedAboveTheOriginKeepsTheFrameworksAim)
{
    build();

    EXPECT_EQ(app.camera()->getDerivedPosition(), Ogre::Vector3(0, 100, 0));
    // Compared with the orientation recorded before the scene was built: the scene may move the
    // camera but not turn it.
    EXPECT_TRUE(app.camera()->getDerivedOrientation().equals(cameraOrientation, Ogre::Degree(0.01f)));
    EXPECT_TRUE(app.camera()->getDerivedDirection().directionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z,
                                                                    Ogre::Degree(0.01f)));
}

// No material file is written, and the working directory is a fresh, empty one, so the scene finds
// no selection to read.
TEST_F(BrelloqScene, MissingMaterialFileStillBuildsTheWholeScene)
{
    build();

    EXPECT_TRUE(sceneMgr->hasEntity("WaterPlaneEntity"));
    EXPECT_TRUE(sceneMgr->hasLight("MainLight"));
    EXPECT_EQ(sceneMgr->getRootSceneNode()->numChildren(), rootChildrenBefore + 1);
}
} // namespace
