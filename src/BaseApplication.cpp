#include "BaseApplication.h"

#include "Desktop/DesktopIdentity.h"
#include "Desktop/InputOptions.h"
#include "Log/SafeText.h"
#include "Resources/MediaLocations.h"
#include "Resources/ResourceLocationCheck.h"
#include "Settings/SavedSettings.h"
#include "Settings/SettingsDialog.h"
#include "Settings/SettingsFile.h"
#include "Settings/VideoMode.h"

#include <iostream>

namespace
{
const char* const SETTINGS_FILE = "ogre.cfg";

// The folders of the programs' own media, which a user's locations take precedence over.
const std::vector<std::string> SHIPPED_MEDIA = Ogre::StringUtil::split(DEMO_SHIPPED_MEDIA, "|");

const Ogre::StringVector DETAILS_ROWS = {"cam.pX", "cam.pY", "cam.pZ", "",          "cam.oW",   "cam.oX",
                                         "cam.oY", "cam.oZ", "",       "Filtering", "Poly Mode"};
} // namespace

BaseApplication::BaseApplication()
    : mRoot(nullptr), mCamera(nullptr), mSceneMgr(nullptr), mWindow(nullptr),
      mResourcesCfg(Ogre::BLANKSTRING), mPluginsCfg(Ogre::BLANKSTRING), mTrayMgr(nullptr),
      mCameraMan(nullptr), mDetailsPanel(nullptr), mShutDown(false), mInputManager(nullptr), mMouse(nullptr),
      mKeyboard(nullptr), msCameraName("PlayerCam")
{
}

// The input and the listening to the window are the application's own; the services go after them, in
// the reverse order of their making.
BaseApplication::~BaseApplication()
{
    if (mWindow)
        OgreBites::WindowEventUtilities::removeWindowEventListener(mWindow, this);
    windowClosed(mWindow);
}

void BaseApplication::go()
{
    mResourcesCfg = "resources.cfg";
    mPluginsCfg = "plugins.cfg";
    if (!setup())
        return;

    // The engine's own loop no longer pumps window messages; without the pump the window would never
    // report a resize or a close.
    mRoot->getRenderSystem()->_initRenderTargets();
    mRoot->clearEventTimes();
    do
    {
        OgreBites::WindowEventUtilities::messagePump();
    } while (mRoot->renderOneFrame());

    destroyScene();
}

bool BaseApplication::setup()
{
    mRoot = &mServices.startEngine(mPluginsCfg, SETTINGS_FILE);
    setupResources();
    if (!configure())
        return false;
    mServices.joinDesktop(*mWindow);
    chooseSceneManager();
    mServices.drawOverlays(*mSceneMgr);
    createCamera();
    createViewports();
    mServices.loadOverlayMedia();
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    mServices.followReading();
    mServices.readScripts();
    createResourceListener();
    mServices.holdStartProblems();
    loadResources();
    createScene();
    mServices.watchPointer(*mWindow);
    createFrameListener();
    mServices.startFrameServices(*mWindow, *mSceneMgr, *mCamera, *mTrayMgr, *mCameraMan);
    return true;
}

bool BaseApplication::configure()
{
    restoreSavedSettings(*mRoot, mPluginsCfg);
    if (!SettingsDialog(*mRoot).display())
        return false;
    // The windowing system would end the program for a size it cannot make; the fitting one is saved.
    useFittingVideoMode(*mRoot->getRenderSystem(), SETTINGS_FILE);
    try
    {
        saveSettings(*mRoot, SETTINGS_FILE);
    }
    catch (const Ogre::IOException& e)
    {
        // Accepted, but the settings could not be saved (a read-only folder): they still hold for this run.
        std::cerr << "Could not save the settings: " << safeText(e.getDescription()) << std::endl;
    }
    mRoot->initialise(false);
    mWindow = openNamedWindow(*mRoot, RENDER_WINDOW_TITLE);
    return true;
}

void BaseApplication::chooseSceneManager()
{
    mSceneMgr = mRoot->createSceneManager();
}

void BaseApplication::createCamera()
{
    mCamera = mSceneMgr->createCamera(msCameraName);
    // The camera man flies a scene node, so the camera rides on one.
    Ogre::SceneNode* cameraNode = mSceneMgr->getRootSceneNode()->createChildSceneNode();
    cameraNode->attachObject(mCamera);
    cameraNode->setPosition(0, 0, 80);
    cameraNode->lookAt(Ogre::Vector3(0, 0, -300), Ogre::Node::TS_WORLD);
    mCamera->setNearClipDistance(5);
    mCameraMan = mServices.makeCameraMan(*cameraNode);
}

void BaseApplication::createViewports()
{
    Ogre::Viewport* vp = mWindow->addViewport(mCamera, 0, 0, 0, 1, 1);
    vp->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    mCamera->setAspectRatio(Ogre::Real(vp->getActualWidth()) / Ogre::Real(vp->getActualHeight()));
    // A window that the user resizes keeps the scene's proportions rather than stretching it.
    mCamera->setAutoAspectRatio(true);
}

void BaseApplication::setupResources()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    std::vector<Ogre::Archive*> searchOrder;
    for (const MediaLocation& location : readMediaLocations(mResourcesCfg, SHIPPED_MEDIA))
    {
        warnOfUnusableLocation(location.type, location.path, mResourcesCfg);
        groups.addResourceLocation(location.path, location.type, location.group, false);
        searchOrder.push_back(Ogre::ArchiveManager::getSingleton().load(location.path, location.type, true));
    }
    mServices.rankMedia(searchOrder);
}

void BaseApplication::createResourceListener() {}

std::string BaseApplication::unfinishedReading() const
{
    return mServices.unfinishedReading();
}

void BaseApplication::loadResources()
{
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

void BaseApplication::destroyScene() {}

void BaseApplication::createFrameListener()
{
    Ogre::LogManager::getSingleton().logMessage("*** Initializing OIS ***", Ogre::LML_NORMAL, false);

    size_t windowHnd = 0;
    mWindow->getCustomAttribute("WINDOW", &windowHnd);
    OIS::ParamList pl = inputParameters(windowHnd, mWindow->isFullScreen());
    mInputManager = OIS::InputManager::createInputSystem(pl);
    mKeyboard = static_cast<OIS::Keyboard*>(mInputManager->createInputObject(OIS::OISKeyboard, true, ""));
    mMouse = static_cast<OIS::Mouse*>(mInputManager->createInputObject(OIS::OISMouse, true, ""));
    mMouse->setEventCallback(this);
    mKeyboard->setEventCallback(this);

    windowResized(mWindow);
    OgreBites::WindowEventUtilities::addWindowEventListener(mWindow, this);

    mTrayMgr = mServices.makeTrays("InterfaceName", *mWindow, this);
    mTrayMgr->showFrameStats(OgreBites::TL_BOTTOMLEFT, -1);
    mTrayMgr->showLogo(OgreBites::TL_BOTTOMRIGHT, -1);
    mTrayMgr->hideCursor();
    mDetailsPanel = mTrayMgr->createParamsPanel(OgreBites::TL_NONE, "DetailsPanel", 200, DETAILS_ROWS);
    mDetailsPanel->setParamValue(9, "Bilinear");
    mDetailsPanel->setParamValue(10, "Solid");
    mDetailsPanel->hide();

    mRoot->addFrameListener(this);
}
