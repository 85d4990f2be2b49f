#pragma once

#include "Input/InputChain.h"
#include "Overlay/CameraRows.h"
#include "Overlay/Notices.h"
#include "Services/Registration.h"

#include <memory>
#include <string>
#include <vector>

class EngineLog;
class MediaPrecedence;
class OverlayCache;
class PointerEntry;
class ResourceReading;
class SolidOverlay;

namespace live
{
class LiveEditing;
class ScriptReader;
class StartProblems;
} // namespace live

namespace Ogre
{
class Archive;
class Camera;
class OverlaySystem;
class RenderWindow;
class Root;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace OgreBites
{
class CameraMan;
class TrayListener;
class TrayManager;
} // namespace OgreBites

// What the framework runs beside the steps that a scene class may override: the engine's log and the
// engine, the media's precedence and what is being read, the window's place on the desktop, the overlay
// and its copies, the messages in the window, the input's listeners, editing live. The application's
// set-up makes each by a step of its own, whatever a scene class overrides; the camera man and the trays,
// which the overridable steps create, are kept here too. They are declared in the order in which they
// are made, so that they go in the reverse order.
class FrameworkServices
{
public:
    FrameworkServices();
    ~FrameworkServices();

    FrameworkServices(const FrameworkServices&) = delete;
    FrameworkServices& operator=(const FrameworkServices&) = delete;

    // The engine's log, written to "Ogre.log"; then the engine, with the plug-ins that `pluginsFile`
    // lists and the settings of `settingsFile`; then the overlay system, before any resource group loads.
    Ogre::Root& startEngine(const std::string& pluginsFile, const std::string& settingsFile);
    // The declared locations, first to last: which one serves a file that several hold. Says each such
    // file on standard error.
    void rankMedia(const std::vector<Ogre::Archive*>& searchOrder);
    // The render window named for the desktop, and its messages pumped by the render loop.
    void joinDesktop(Ogre::RenderWindow& window);
    // The overlays drawn in the scene's render queue.
    void drawOverlays(Ogre::SceneManager& scene);
    OgreBites::CameraMan* makeCameraMan(Ogre::SceneNode& cameraNode);
    // The overlay's media, initialised without mipmaps before the scene's default is set.
    void loadOverlayMedia();
    // From here on, which file the engine reads from where.
    void followReading();
    // The reader of the resource groups' scripts, which says what they get wrong, at start as later.
    void readScripts();
    // While the resource groups load and the scene is built, what the engine finds wrong is held back, for
    // live editing to say once, in its own words.
    void holdStartProblems();
    // In a window, the pointer's coming back into it; before the input library listens to the window.
    void watchPointer(Ogre::RenderWindow& window);
    OgreBites::TrayManager* makeTrays(const std::string& name, Ogre::RenderWindow& window,
                                      OgreBites::TrayListener* listener);
    // Once input and trays exist: the messages on the trays, the overlay solid and copied, editing live,
    // and the input's listeners in their order.
    void startFrameServices(Ogre::RenderWindow& window, Ogre::SceneManager& scene, Ogre::Camera& camera,
                            OgreBites::TrayManager& trays, OgreBites::CameraMan& cameraMan);

    // The messages laid out again for the window's new size.
    void windowResized();
    // Once a frame, before input is captured: what was saved on disk is loaded again.
    void update();
    const InputChain& input() const { return mInput; }
    CameraRows& cameraRows() { return mCameraRows; }
    // The material that material.txt (or the run's override) selects now; empty before the frame services.
    std::string selectedMaterial() const;
    // "<file>" from <location>, of what the engine was reading when a failure stopped it, or empty.
    std::string unfinishedReading() const;

private:
    std::unique_ptr<EngineLog> mLog;
    // The resources that it has seen loading keep it as their listener until the engine goes.
    std::unique_ptr<ResourceReading> mReading;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::OverlaySystem> mOverlaySystem;
    std::unique_ptr<MediaPrecedence> mPrecedence;
    Registration mPumpedWindow;
    Registration mOverlaysDrawn;
    std::unique_ptr<OgreBites::CameraMan> mCameraMan;
    std::unique_ptr<live::ScriptReader> mScripts;
    std::unique_ptr<live::StartProblems> mStartProblems;
    // Messages may be given before the trays exist; they show once the trays do.
    Notices mNotices;
    std::unique_ptr<PointerEntry> mPointerEntry;
    std::unique_ptr<OgreBites::TrayManager> mTrays;
    Registration mNoticesShown;
    std::unique_ptr<SolidOverlay> mSolidOverlay;
    std::unique_ptr<OverlayCache> mOverlayCache;
    std::unique_ptr<live::LiveEditing> mLiveEditing;
    InputChain mInput;
    CameraRows mCameraRows;
};
