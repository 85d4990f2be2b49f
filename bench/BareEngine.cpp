/*
 * Brings the engine up in the constructor in a fixed order and then lends its render loop to one
 * caller-supplied frame listener. Resource locations are declared first, the saved settings are
 * read next, and the window comes before the resource groups are initialised, because scripts and
 * textures need a running render system. The camera must exist before the viewport that shows it.
 */
#include "BareEngine.h"

namespace
{
// The overlay's media are all that the bare loop leaves out of the run folder's resource locations.
bool isOverlayPack(const std::string& location)
{
    return location.find("SdkTrays.zip") != std::string::npos;
}
} // namespace

BareEngine::BareEngine() : mLogManager(std::make_unique<Ogre::LogManager>())
{
    // The same log file as the programs write, without the engine's console echo.
    mLogManager->createLog("Ogre.log", true, false, false);
    // Root makes a log manager only when none exists, so the one created above stays in use.
    mRoot = std::make_unique<Ogre::Root>("plugins.cfg", "ogre.cfg", "Ogre.log");
    declareSceneMedia();
    if (!mRoot->restoreConfig())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "ogre.cfg holds no usable settings", "BareEngine");
    mWindow = mRoot->initialise(true, "TutorialApplication Render Window", Ogre::BLANKSTRING);
    mSceneMgr = mRoot->createSceneManager();
    createCamera();
    Ogre::Viewport* viewport = mWindow->addViewport(mCamera, 0, 0, 0, 1, 1);
    viewport->setBackgroundColour(Ogre::ColourValue::Black);
    // The casts keep the division out of integers: 1024 by 768 gives 1.333, not 1.
    mCamera->setAspectRatio(Ogre::Real(viewport->getActualWidth()) / Ogre::Real(viewport->getActualHeight()));
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

void BareEngine::declareSceneMedia()
{
    Ogre::ConfigFile cf;
    cf.load("resources.cfg", "\t:=", true);
    for (const auto& section : cf.getSettingsBySection())
    {
        for (const auto& [type, location] : section.second)
        {
            if (!isOverlayPack(location))
                Ogre::ResourceGroupManager::getSingleton().addResourceLocation(location, type, section.first);
        }
    }
}

void BareEngine::createCamera()
{
    mCamera = mSceneMgr->createCamera("PlayerCam");
    Ogre::SceneNode* node = mSceneMgr->getRootSceneNode()->createChildSceneNode();
    node->attachObject(mCamera);
    node->setPosition(0, 0, 80);
    node->lookAt(Ogre::Vector3(0, 0, -300), Ogre::Node::TS_WORLD);
    mCamera->setNearClipDistance(5);
}

void BareEngine::run(Ogre::FrameListener& listener)
{
    mRoot->addFrameListener(&listener);
    mRoot->startRendering();
    // Root keeps a bare pointer to the listener, which belongs to the caller and may be gone after
    // this call.
    mRoot->removeFrameListener(&listener);
}
