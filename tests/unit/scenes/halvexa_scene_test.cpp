/*
 * Builds the application's scene on a test engine and checks what stands in it: one quad entity on
 * Node1 at the origin, the camera in front of it, and the material that the entity ends up with. A
 * test first prepares materials and the material file if it needs them, then calls build(), then
 * queries the scene manager and the app. build() has to come before node1() and quadEntity(),
 * which look up objects that the scene creates.
 */
#include "MeshContents.h"
#include "SceneProbe.h"
#include "SceneTestEngine.h"
#include "ScratchFolder.h"

#include "HalvexaApp.h"
#include "Utils/ManualObjectFactory.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

namespace
{
class HalvexaScene : public ::testing::Test
{
protected:
    // No frame is rendered in these tests, so the pass over the node tree that a frame would make
    // is run by hand; the first argument makes it descend into the children.
    void build()
    {
        app.placeCamera();
        app.buildScene();
        sceneMgr->getRootSceneNode()->_update(true, false);
    }

    Ogre::SceneNode* node1() const { return sceneMgr->getSceneNode("Node1"); }
    // The cast is unchecked: it needs an object at index 0 that really is an entity, so tests
    // assert the attached count first where that is in question.
    Ogre::Entity* quadEntity() const { return static_cast<Ogre::Entity*>(node1()->getAttachedObject(0)); }

    // Order matters: sceneMgr is read from engine and then handed to app, and destruction runs in
    // reverse, app first and folder last.
    ScratchFolder folder;
    SceneTestEngine engine;
    Ogre::SceneManager* sceneMgr = engine.sceneManager();
    SceneProbe<HalvexaApp> app{sceneMgr};
};

TEST_F(HalvexaScene, OneQuadEntityWithTheSelectedMaterialOnNode1AtTheOrigin)
{
    Ogre::MaterialManager::getSingleton().create("Test/Selected",
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    folder.writeMaterialFile("Test/Selected");

    build();

    Ogre::SceneNode* node = node1();
    EXPECT_EQ(node->getParent(), sceneMgr->getRootSceneNode());
    EXPECT_EQ(node->_getDerivedPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(node->getOrientation(), Ogre::Quaternion::IDENTITY);
    ASSERT_EQ(node->numAttachedObjects(), 1u);
    EXPECT_EQ(node->numChildren(), 0u);

    Ogre::Entity* quad = quadEntity();
    EXPECT_EQ(quad->getMesh()->getName(), utils::ManualObjectFactory::QUAD_NAME);
    EXPECT_EQ(quad->getMesh()->getGroup(), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    EXPECT_EQ(quad->getSubEntity(0)->getMaterialName(), "Test/Selected");
    EXPECT_NE(quad->getName(), "Quad") << "the entity's name is the engine's";

    // These collections hold what the scene manager created, attached or not, so a stray object
    // that hangs on no node would be counted too.
    EXPECT_EQ(sceneMgr->getMovableObjects("Entity").size(), 1u);
    EXPECT_TRUE(sceneMgr->getMovableObjects("Light").empty());
    EXPECT_FALSE(sceneMgr->getManualObject("Quad")->isAttached());
}

TEST_F(HalvexaScene, QuadIsTenByTenFacingTheCamera)
{
    build();

    Ogre::AxisAlignedBox extent;
    // Merging into a box that starts out empty gives the exact bounds of the vertices: -5 to 5 on
    // x and y is ten by ten.
    for (const Ogre::Vector3& corner : readSubMesh(*quadEntity()->getMesh(), 0).positions)
        extent.merge(corner);
    EXPECT_EQ(extent.getMinimum(), Ogre::Vector3(-5, -5, 0));
    EXPECT_EQ(extent.getMaximum(), Ogre::Vector3(5, 5, 0));
    EXPECT_EQ(app.camera()->getDerivedPosition(), Ogre::Vector3(0, 0, 80));
    EXPECT_TRUE(app.camera()->getDerivedDirection().directionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z,
                                                                    Ogre::Degree(0.01f)));
}

TEST_F(HalvexaScene, MissingMaterialFileStillBuildsTheScene)
{
    // No material file is written here, and the capture has to start before build(), which is
    // where the message is printed.
    testing::internal::CaptureStdout();
    build();
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_NE(console.find("Imposible abrir el archivo!"), std::string::npos) << console;
    ASSERT_EQ(node1()->numAttachedObjects(), 1u);
    EXPECT_EQ(quadEntity()->getMesh()->getName(), "Quad");
}

TEST_F(HalvexaScene, BuildingTheSceneLeavesTheSelectedMaterialsTextureAlone)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
        "Test/Textured", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    // The name is only a marker: if build() set a texture on this unit, the comparison at the end
    // would find another name.
    material->getTechnique(0)->getPass(0)->createTextureUnitState("before.png");
    folder.writeMaterialFile("Test/Textured");

    build();

    EXPECT_EQ(material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "before.png");
}
} // namespace
