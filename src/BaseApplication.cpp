#include "BaseApplication.h"

#include "Desktop/DesktopIdentity.h"
#include "Desktop/InputOptions.h"
#include "Desktop/PointerEntry.h"
#include "Log/ControlBytes.h"
#include "Log/EngineLog.h"
#include "Overlay/OverlayCache.h"
#include "Overlay/SolidOverlay.h"
#include "Resources/MediaLocations.h"
#include "Resources/ResourceLocationCheck.h"
#include "Resources/ResourceReading.h"
#include "Settings/SettingsDialog.h"
#include "Settings/SettingsFile.h"
#include "Settings/VideoMode.h"

#include <iostream>

namespace
{
const char* const WINDOW_TITLE = "TutorialApplication Render Window";
const char* const SETTINGS_FILE = "ogre.cfg";

// The root's constructor unloads the plug-ins it has loaded when one of them fails to start (the render
// system without an X display, for one) while that plug-in's exception is still on its way: the
// exception's type name, file name and destructor then lie in unmapped memory, and reporting or even
// discarding it crashes. Loaded after construction, the plug-ins stay loaded until the root is deleted,
// which is after the entry function has reported the failure. The root's loader is protected; this
// names it for a call on the root itself (the root has no virtual destructor to allow a subclass).
struct PluginLoading : Ogre::Root
{
    using Ogre::Root::loadPlugins;
};

// The resource group of resources.cfg that holds the overlay's media.
const char* const OVERLAY_GROUP = "Overlay";

// The folders of the programs' own media, which a user's locations take precedence over.
const std::vector<std::string> SHIPPED_MEDIA = Ogre::StringUtil::split(DEMO_SHIPPED_MEDIA, "|");

const Ogre::StringVector DETAILS_ROWS = {"cam.pX", "cam.pY", "cam.pZ", "",          "cam.oW",   "cam.oX",
                                         "cam.oY", "cam.oZ", "",       "Filtering", "Poly Mode"};
} // namespace

BaseApplication::BaseApplication()
    : mRoot(nullptr), mCamera(nullptr), mSceneMgr(nullptr), mWindow(nullptr),
      mResourcesCfg(Ogre::BLANKSTRING), mPluginsCfg(Ogre::BLANKSTRING), mTrayMgr(nullptr),
      mCameraMan(nullptr), mDetailsPanel(nullptr), mShutDown(false), mInputManager(nullptr), mMouse(nullptr),
      mKeyboard(nullptr), msCameraName("PlayerCam"), mOverlaySystem(nullptr)
{
}

BaseApplication::~BaseApplication()
{
    // It draws into the window with the engine's textures, which the root takes down.
    mOverlayCache.reset();
    mNotices.attach(nullptr, nullptr);
    delete mTrayMgr;
    delete mCameraMan;
    if (mWindow)
    {
        OgreBites::WindowEventUtilities::removeWindowEventListener(mWindow, this);
        OgreBites::WindowEventUtilities::_removeRenderWindow(mWindow);
    }
    windowClosed(mWindow);
    // The overlay system holds overlay resources that must go before the root shuts the engine down.
    delete mOverlaySystem;
    mLiveEditing.reset();
    delete mRoot;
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
    mLog = std::make_unique<EngineLog>("Ogre.log");
    mRoot = new Ogre::Root(Ogre::BLANKSTRING, SETTINGS_FILE, "Ogre.log");
    (mRoot->*&PluginLoading::loadPlugins)(mPluginsCfg);
    mOverlaySystem = new Ogre::OverlaySystem();

    setupResources();
    if (!configure())
        return false;
    chooseSceneManager();
    createCamera();
    createViewports();
    loadOverlayResources();
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    createResourceListener();
    mStartProblems = std::make_unique<live::StartProblems>(mLog.get());
    loadResources();
    createScene();
    createFrameListener();
    return true;
}

bool BaseApplication::configure()
{
    // The dialog offers only the render systems that plugins.cfg loaded: with none loaded a user would
    // face a dialog with nothing to choose and no word why. Saved settings that name none of them leave
    // the first one chosen.
    const Ogre::RenderSystemList& renderers = mRoot->getAvailableRenderers();
    if (renderers.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                    "No render system is loaded: " + mPluginsCfg + " must name RenderSystem_GL",
                    "BaseApplication::configure");
    if (!mRoot->getRenderSystem())
        mRoot->setRenderSystem(renderers.front());
    // The dialog starts from the saved settings, where there are any.
    mRoot->restoreConfig();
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
        std::cerr << "Could not save the settings: " << e.getDescription() << std::endl;
    }
    mWindow = mRoot->initialise(true, WINDOW_TITLE, Ogre::BLANKSTRING);
    nameWindowForDesktop(*mWindow);
    OgreBites::WindowEventUtilities::_addRenderWindow(mWindow);
    return true;
}

void BaseApplication::chooseSceneManager()
{
    mSceneMgr = mRoot->createSceneManager();
    mSceneMgr->addRenderQueueListener(mOverlaySystem);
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
    mCameraMan = new OgreBites::CameraMan(cameraNode);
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
    mPrecedence = std::make_unique<MediaPrecedence>(searchOrder);
    for (const std::string& line : mPrecedence->report())
        std::cerr << escapeControlBytes(line) << std::endl;
}

// The engine's message for a file it cannot read names neither the file nor where it came from.
void BaseApplication::createResourceListener()
{
    mReading = std::make_unique<ResourceReading>(mPrecedence.get());
    Ogre::ResourceGroupManager::getSingleton().setLoadingListener(mReading.get());
}

std::string BaseApplication::unfinishedReading() const
{
    return mReading ? mReading->unfinished() : std::string();
}

void BaseApplication::loadResources()
{
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

// The overlay draws its textures one texel to one pixel, so they need no mipmaps, and making them costs a
// software rasterizer most of the start-up. A texture's mipmap count is fixed when a script first names
// it, which is when its group is initialised: hence before the scene's default is set.
void BaseApplication::loadOverlayResources()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(OVERLAY_GROUP))
        return;
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(0);
    groups.initialiseResourceGroup(OVERLAY_GROUP);
}

void BaseApplication::destroyScene() {}

void BaseApplication::createFrameListener()
{
    Ogre::LogManager::getSingleton().logMessage("*** Initializing OIS ***", Ogre::LML_NORMAL, false);

    size_t windowHnd = 0;
    mWindow->getCustomAttribute("WINDOW", &windowHnd);
    OIS::ParamList pl = inputParameters(windowHnd, mWindow->isFullScreen());
    // Listening before the input library does, so that no crossing it hears can have gone unheard here.
    if (!mWindow->isFullScreen())
        mPointerEntry = std::make_unique<PointerEntry>(*mWindow);
    mInputManager = OIS::InputManager::createInputSystem(pl);
    mKeyboard = static_cast<OIS::Keyboard*>(mInputManager->createInputObject(OIS::OISKeyboard, true, ""));
    mMouse = static_cast<OIS::Mouse*>(mInputManager->createInputObject(OIS::OISMouse, true, ""));
    mMouse->setEventCallback(this);
    mKeyboard->setEventCallback(this);

    windowResized(mWindow);
    OgreBites::WindowEventUtilities::addWindowEventListener(mWindow, this);

    mTrayMgr = new OgreBites::TrayManager("InterfaceName", mWindow, this);
    mTrayMgr->showFrameStats(OgreBites::TL_BOTTOMLEFT, -1);
    mTrayMgr->showLogo(OgreBites::TL_BOTTOMRIGHT, -1);
    mTrayMgr->hideCursor();
    mDetailsPanel = mTrayMgr->createParamsPanel(OgreBites::TL_NONE, "DetailsPanel", 200, DETAILS_ROWS);
    mDetailsPanel->setParamValue(9, "Bilinear");
    mDetailsPanel->setParamValue(10, "Solid");
    mDetailsPanel->hide();
    mNotices.attach(mTrayMgr, mWindow);
    mSolidOverlay = std::make_unique<SolidOverlay>(mCamera);
    mSceneMgr->addRenderQueueListener(mSolidOverlay.get());
    mOverlayCache = std::make_unique<OverlayCache>(*mWindow, *mSceneMgr, *mOverlaySystem);
    mLiveEditing = std::make_unique<live::LiveEditing>(*mSceneMgr, mNotices, mLog.get(), *mStartProblems);
    mStartProblems.reset();

    mRoot->addFrameListener(this);
}
