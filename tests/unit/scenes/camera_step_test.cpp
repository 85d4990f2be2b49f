#include "SceneProbe.h"
#include "SceneTestEngine.h"

#include "HalvexaApp.h"

#include <gtest/gtest.h>

namespace
{
// The framework's camera as every scene starts from it (Halvexa's scene leaves it as it is).
class CameraStep : public ::testing::Test
{
protected:
    CameraStep()
    {
        app.placeCamera();
        sceneMgr->getRootSceneNode()->_update(true, false);
    }

    SceneTestEngine engine;
    Ogre::SceneManager* sceneMgr = engine.sceneManager();
    SceneProbe<HalvexaApp> app{sceneMgr};
};

TEST_F(CameraStep, PlayerCamStandsAt80OnZLookingDownNegativeZ)
{
    ASSERT_TRUE(sceneMgr->hasCamera("PlayerCam"));
    EXPECT_EQ(sceneMgr->getCamera("PlayerCam"), app.camera());
    EXPECT_EQ(app.camera()->getDerivedPosition(), Ogre::Vector3(0, 0, 80));
    EXPECT_TRUE(app.camera()->getDerivedDirection().positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z))
        << app.camera()->getDerivedDirection();
}

// The near clip distance is how close the user can fly to a surface before it is cut open.
TEST_F(CameraStep, NearClipIs5AndEverythingElseTheEnginesDefault)
{
    const Ogre::Camera* fresh = sceneMgr->createCamera("Fresh");
    EXPECT_EQ(app.camera()->getNearClipDistance(), 5);
    EXPECT_EQ(app.camera()->getFarClipDistance(), fresh->getFarClipDistance());
    EXPECT_EQ(app.camera()->getFOVy(), fresh->getFOVy());
    EXPECT_EQ(app.camera()->getProjectionType(), fresh->getProjectionType());
    EXPECT_EQ(app.camera()->getPolygonMode(), fresh->getPolygonMode());
}
} // namespace
