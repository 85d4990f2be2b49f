#include "App/CameraSteps.h"
#include "HeadlessEngine.h"

#include <gtest/gtest.h>

namespace
{
// W held for a while, then let go, each frame as long as the case says: where the camera ends up.
class CameraBraking : public ::testing::TestWithParam<Ogre::Real>
{
protected:
    media::HeadlessEngine engine{""};
    Ogre::SceneManager* scene = Ogre::Root::getSingleton().createSceneManager();
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 80));
    OgreBites::CameraMan cameraMan{node};

    void frames(int count, Ogre::Real seconds)
    {
        Ogre::FrameEvent evt;
        evt.timeSinceLastFrame = evt.timeSinceLastEvent = seconds;
        for (int i = 0; i < count; ++i)
            advanceInSteps(cameraMan, evt);
    }
    void key(OgreBites::EventType type)
    {
        OgreBites::KeyboardEvent evt{};
        evt.type = type;
        evt.keysym.sym = 'w';
        type == OgreBites::KEYDOWN ? cameraMan.keyPressed(evt) : cameraMan.keyReleased(evt);
    }
    Ogre::Real z() const { return node->getPosition().z; }
};

// From a quick frame to a frame of a third of a second, the brake stops the camera and never sends it back.
TEST_P(CameraBraking, ReleasedKeyStopsTheCameraWithoutTurningBack)
{
    const Ogre::Real seconds = GetParam();
    key(OgreBites::KEYDOWN);
    frames(static_cast<int>(0.6f / seconds), seconds);
    key(OgreBites::KEYUP);
    Ogre::Real last = z();
    for (int i = 0; i < static_cast<int>(2 / seconds); ++i)
    {
        frames(1, seconds);
        EXPECT_LE(z(), last) << "the camera turns back after the release, frame " << i;
        last = z();
    }
    const Ogre::Real rest = z();
    frames(10, seconds);
    EXPECT_NEAR(z(), rest, 0.01) << "the camera still moves two seconds after the release";
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, CameraBraking, ::testing::Values(0.01f, 0.05f, 0.15f, 0.3f, 0.5f));
} // namespace
