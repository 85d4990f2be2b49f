#include "Services/FrameworkServices.h"

#include "Desktop/PointerEntry.h"
#include "Engine/EngineInternals.h"
#include "Live/LiveEditing.h"
#include "Live/ScriptReader.h"
#include "Live/StartProblems.h"
#include "Log/EngineLog.h"
#include "Log/SafeText.h"
#include "Overlay/OverlayCache.h"
#include "Overlay/SolidOverlay.h"
#include "Resources/MediaLocations.h"
#include "Resources/ResourceReading.h"

#include <OgreCameraMan.h>
#include <OgreMaterialManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreTrays.h>
#include <OgreWindowEventUtilities.h>

#include <iostream>

namespace
{
// The resource group of resources.cfg that holds the overlay's media.
const char* const OVERLAY_GROUP = "Overlay";
} // namespace

FrameworkServices::FrameworkServices() = default;

FrameworkServices::~FrameworkServices() = default;

Ogre::Root& FrameworkServices::startEngine(const std::string& pluginsFile, const std::string& settingsFile)
{
    // Before the root, so that the engine writes to "Ogre.log" only.
    mLog = std::make_unique<EngineLog>("Ogre.log");
    mReading = std::make_unique<ResourceReading>();
    mRoot = std::make_unique<Ogre::Root>(Ogre::BLANKSTRING, settingsFile, "Ogre.log");
    // The root's constructor unloads the plug-ins it has loaded when one of them fails to start (the
    // render system without an X display, for one) while that plug-in's exception is still on its way:
    // the exception's type name, file name and destructor then lie in unmapped memory, and reporting or
    // even discarding it crashes. Loaded after construction, the plug-ins stay loaded until the root is
    // deleted, which is after the entry function has reported the failure.
    engine::loadPlugins(*mRoot, pluginsFile);
    mOverlaySystem = std::make_unique<Ogre::OverlaySystem>();
    return *mRoot;
}

void FrameworkServices::rankMedia(const std::vector<Ogre::Archive*>& searchOrder)
{
    mPrecedence = std::make_unique<MediaPrecedence>(searchOrder);
    for (const std::string& line : mPrecedence->report())
        std::cerr << safeText(line) << std::endl;
}

void FrameworkServices::joinDesktop(Ogre::RenderWindow& window)
{
    // The render loop pumps the messages of the windows registered here.
    OgreBites::WindowEventUtilities::_addRenderWindow(&window);
    mPumpedWindow =
        Registration([&window] { OgreBites::WindowEventUtilities::_removeRenderWindow(&window); });
}

void FrameworkServices::drawOverlays(Ogre::SceneManager& scene)
{
    Ogre::OverlaySystem* overlays = mOverlaySystem.get();
    scene.addRenderQueueListener(overlays);
    mOverlaysDrawn = Registration([&scene, overlays] { scene.removeRenderQueueListener(overlays); });
}

OgreBites::CameraMan* FrameworkServices::makeCameraMan(Ogre::SceneNode& cameraNode)
{
    mCameraMan = std::make_unique<OgreBites::CameraMan>(&cameraNode);
    return mCameraMan.get();
}

// The overlay draws its textures one texel to one pixel, so they need no mipmaps, and making them costs a
// software rasterizer most of the start-up. A texture's mipmap count is fixed when a script first names
// it, which is when its group is initialised: hence before the scene's default is set.
void FrameworkServices::loadOverlayMedia()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(OVERLAY_GROUP))
        return;
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(0);
    groups.initialiseResourceGroup(OVERLAY_GROUP);
}

// The engine's message for a file it cannot read names neither the file nor where it came from.
void FrameworkServices::followReading()
{
    mReading->setPrecedence(mPrecedence.get());
    Ogre::ResourceGroupManager::getSingleton().setLoadingListener(mReading.get());
}

// Before the resource groups are initialised: their scripts are read through it from the start.
void FrameworkServices::readScripts()
{
    mScripts = std::make_unique<live::ScriptReader>(mLog.get());
}

void FrameworkServices::holdStartProblems()
{
    mStartProblems = std::make_unique<live::StartProblems>(mLog.get());
}

// Listening before the input library does, so that no crossing it hears can have gone unheard here.
void FrameworkServices::watchPointer(Ogre::RenderWindow& window)
{
    if (!window.isFullScreen())
        mPointerEntry = std::make_unique<PointerEntry>(window);
}

OgreBites::TrayManager* FrameworkServices::makeTrays(const std::string& name, Ogre::RenderWindow& window,
                                                     OgreBites::TrayListener* listener)
{
    mTrays = std::make_unique<OgreBites::TrayManager>(name, &window, listener);
    return mTrays.get();
}

void FrameworkServices::startFrameServices(Ogre::RenderWindow& window, Ogre::SceneManager& scene,
                                           Ogre::Camera& camera, OgreBites::TrayManager& trays,
                                           OgreBites::CameraMan& cameraMan)
{
    mNotices.attach(&trays, &window);
    mNoticesShown = Registration([this] { mNotices.attach(nullptr, nullptr); });
    mSolidOverlay = std::make_unique<SolidOverlay>(scene, camera);
    mOverlayCache = std::make_unique<OverlayCache>(window, scene, *mOverlaySystem);
    mLiveEditing =
        std::make_unique<live::LiveEditing>(scene, mNotices, mLog.get(), *mScripts, *mStartProblems);
    mStartProblems.reset();
    // The overlay first, which takes what falls on its widgets; then the move that brings the pointer back
    // into the window, which measures from where it left; the camera last.
    mInput = InputChain({&trays, mPointerEntry.get(), &cameraMan});
}

void FrameworkServices::windowResized()
{
    mNotices.windowResized();
}

void FrameworkServices::update()
{
    if (mLiveEditing)
        mLiveEditing->update();
}

std::string FrameworkServices::selectedMaterial() const
{
    return mLiveEditing ? mLiveEditing->selectedMaterial() : std::string();
}

std::string FrameworkServices::unfinishedReading() const
{
    return mReading ? mReading->unfinished() : std::string();
}
