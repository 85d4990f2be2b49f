/*
 * Builds DunmirelApp's scene without a window and checks its floor, two lamps with sphere markers,
 * ambient light and camera. The fixture's build() runs the camera step, remembers the camera's
 * aim, builds the scene and returns the names of the root children that were added. Tests that
 * select a material prepare it and its file first, because the scene is built only once in each
 * test. A derived fixture starts the engine without the generated media to check how a missing
 * mesh is reported.
 */
#include "GroundPlaneExpectations.h"
#include "SceneProbe.h"
#include "SceneTestEngine.h"
#include "ScratchFolder.h"

#include "DunmirelApp.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

namespace
{
class DunmirelScene : public ::testing::Test
{
protected:
    // The media choice has to come through the constructor, because the engine adds its resource
    // locations while it is being constructed, before a test body runs.
    explicit DunmirelScene(SceneTestEngine::Media media = SceneTestEngine::Media::Present) : engine(media) {}

    // The names of the root's children that the scene added, in their order.
    std::vector<std::string> build()
    {
        app.placeCamera();
        cameraOrientation = app.camera()->getDerivedOrientation();
        // Counted after the camera step, so children that were there before the scene are left out
        // of the result.
        const size_t before = sceneMgr->getRootSceneNode()->numChildren();
        app.buildScene();
        sceneMgr->getRootSceneNode()->_update(true, false);

        std::vector<std::string> added;
        const auto& children = sceneMgr->getRootSceneNode()->getChildren();
        // Skips the first `before` children: with 1 child before and 4 after, the last 3 names are
        // returned. This relies on new children being appended and on the scene removing none of
        // the old ones.
        for (auto child = children.begin() + before; child != children.end(); ++child)
            added.push_back((*child)->getName());
        return added;
    }

    // Declared first, so that the working directory is switched before the engine and the app
    // exist and is restored after they are gone.
    ScratchFolder folder;
    SceneTestEngine engine;
    Ogre::SceneManager* sceneMgr = engine.sceneManager();
    SceneProbe<DunmirelApp> app{sceneMgr};
    Ogre::Quaternion cameraOrientation;
};

TEST_F(DunmirelScene, RootGainsFloorAndTwoLightNodesInOrder)
{
    // Comparing whole lists checks the names, their order and that no further node hangs from the
    // root.
    const std::vector<std::string> expected = {"floorNode", "spotLight1Node", "spotLight2Node"};
    EXPECT_EQ(build(), expected);
}

TEST_F(DunmirelScene, FloorShowsTheSelectedMaterialOnThePlane)
{
    Ogre::MaterialManager::getSingleton().create("Test/Tiles",
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    folder.writeMaterialFile("Test/Tiles");

    // Only build() runs under the capture. It ends before the first expectation, so GoogleTest's
    // own failure messages still reach the console.
    testing::internal::CaptureStdout();
    build();
    const std::string console = testing::internal::GetCapturedStdout();

    // The line break is part of the searched text, so a longer name such as "Test/Tiles2" would
    // not pass.
    EXPECT_NE(console.find("El material a usar es: Test/Tiles\n"), std::string::npos) << console;
    Ogre::Entity* floor = sceneMgr->getEntity("floorEntity");
    EXPECT_EQ(floor->getMesh()->getName(), "plane");
    EXPECT_EQ(floor->getSubEntity(0)->getMaterialName(), "Test/Tiles");
    Ogre::SceneNode* floorNode = floor->getParentSceneNode();
    EXPECT_EQ(floorNode->getName(), "floorNode");
    EXPECT_EQ(floorNode->_getDerivedPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(floorNode->_getDerivedOrientation(), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(floorNode->_getDerivedScale(), Ogre::Vector3::UNIT_SCALE);
    expectGroundPlaneMesh();
}

TEST_F(DunmirelScene, TwoYellowPointLightsEachWithItsMarkerAtItsPlace)
{
    build();

    struct Lamp
    {
        const char* base;
        Ogre::Vector3 world;
    };
    for (const Lamp& lamp : {Lamp{"spotLight1", {-150, 100, 0}}, Lamp{"spotLight2", {150, 100, 0}}})
    {
        SCOPED_TRACE(lamp.base);
        const std::string base = lamp.base;
        Ogre::SceneNode* lightNode = sceneMgr->getSceneNode(base + "Node");
        // The lamp's node stays at the origin, so the offset checked below is the light's own
        // position; the marker gets the same offset from its child node.
        EXPECT_EQ(lightNode->_getDerivedPosition(), Ogre::Vector3::ZERO);

        Ogre::Light* light = sceneMgr->getLight(base + "Entity");
        EXPECT_EQ(light->getParentSceneNode(), lightNode);
        EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
        EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(1, 1, 0, 1));
        EXPECT_TRUE(light->getDerivedPosition().positionEquals(lamp.world));
        // The light points 45 degrees downward, toward positive x.
        EXPECT_TRUE(light->getDerivedDirection().directionEquals(Ogre::Vector3(1, -1, 0).normalisedCopy(),
                                                                 Ogre::Degree(0.01f)));

        Ogre::SceneNode* ballNode = sceneMgr->getSceneNode(base + "BallNode");
        EXPECT_EQ(ballNode->getParent(), lightNode);
        EXPECT_TRUE(ballNode->_getDerivedPosition().positionEquals(lamp.world));
        // The marker is the sphere mesh shrunk to a fortieth of its size on each axis.
        EXPECT_EQ(ballNode->_getDerivedScale(), Ogre::Vector3(0.025f));
        Ogre::Entity* ball = sceneMgr->getEntity(base + "BallEntity");
        EXPECT_EQ(ball->getParentSceneNode(), ballNode);
        EXPECT_EQ(ball->getMesh()->getName(), "sphere.mesh");
    }
    // The totals rule out extra objects: two lamps, and three entities made up of the floor and
    // the two markers.
    EXPECT_EQ(sceneMgr->getMovableObjects("Light").size(), 2u);
    EXPECT_EQ(sceneMgr->getMovableObjects("Entity").size(), 3u);
}

TEST_F(DunmirelScene, GreyAmbientAndARaisedCameraWithTheFrameworksAim)
{
    build();

    EXPECT_EQ(sceneMgr->getAmbientLight(), Ogre::ColourValue(0.5, 0.5, 0.5, 1));
    EXPECT_EQ(app.camera()->getDerivedPosition(), Ogre::Vector3(0, 100, 450));
    // Only the position may differ from what the camera step left; the aim is compared with the
    // one recorded before the scene was built.
    EXPECT_TRUE(app.camera()->getDerivedOrientation().equals(cameraOrientation, Ogre::Degree(0.01f)));
    EXPECT_EQ(sceneMgr->getShadowTechnique(), Ogre::SHADOWTYPE_NONE);
}

TEST_F(DunmirelScene, MissingMaterialFileStillBuildsTheWholeScene)
{
    // The folder holds no material file here, yet all three root nodes must appear.
    EXPECT_EQ(build().size(), 3u);
    EXPECT_TRUE(sceneMgr->hasEntity("floorEntity"));
    EXPECT_TRUE(sceneMgr->hasLight("spotLight2Entity"));
}

// Without the media location, the resource groups cannot supply "sphere.mesh", so building the
// scene has to fail.
class DunmirelWithoutSphere : public DunmirelScene
{
protected:
    DunmirelWithoutSphere() : DunmirelScene(SceneTestEngine::Media::Missing) {}
};

TEST_F(DunmirelWithoutSphere, MissingSphereMeshIsTheEnginesException)
{
    try
    {
        build();
        // Reached only if build() returns, which would mean that the missing mesh went unnoticed.
        // An exception of another type leaves the test body and is reported by GoogleTest as a
        // failure.
        FAIL() << "the scene was built without \"sphere.mesh\"";
    }
    catch (const Ogre::FileNotFoundException& e)
    {
        EXPECT_NE(e.getDescription().find("sphere.mesh"), std::string::npos) << e.getDescription();
    }
}
} // namespace
