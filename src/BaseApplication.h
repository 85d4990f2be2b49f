#pragma once

#include <OIS.h>
#include <Ogre.h>
#include <OgreCameraMan.h>
#include <OgreOverlaySystem.h>
#include <OgreTrays.h>
#include <OgreWindowEventUtilities.h>

#include "Live/LiveEditing.h"
#include "Overlay/CameraRows.h"
#include "Overlay/Notices.h"

#include <memory>
#include <string>

class EngineLog;
class MediaPrecedence;
class ResourceReading;
class OverlayCache;
class SolidOverlay;
class PointerEntry;

// The application object of every program: go() runs the set-up steps in a fixed order, then the render
// loop. A program derives one scene class and fills in createScene(); every other step has a default.
class BaseApplication : public Ogre::FrameListener,
                        public OgreBites::WindowEventListener,
                        public OIS::KeyListener,
                        public OIS::MouseListener,
                        public OgreBites::TrayListener
{
public:
    BaseApplication();
    virtual ~BaseApplication();

    // It owns the engine and the input through plain pointers: a copy would release them twice.
    BaseApplication(const BaseApplication&) = delete;
    BaseApplication& operator=(const BaseApplication&) = delete;

    virtual void go();

    // What the engine was reading when a failure ended go(), for the failure's report: "<file>" from
    // <location>, or empty.
    std::string unfinishedReading() const;

protected:
    virtual bool setup();
    virtual bool configure();
    virtual void chooseSceneManager();
    virtual void createCamera();
    virtual void createFrameListener();
    virtual void createScene() = 0;
    virtual void destroyScene();
    virtual void createViewports();
    virtual void setupResources();
    virtual void createResourceListener();
    virtual void loadResources();

    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;

    bool keyPressed(const OIS::KeyEvent& arg) override;
    bool keyReleased(const OIS::KeyEvent& arg) override;
    bool mouseMoved(const OIS::MouseEvent& arg) override;
    bool mousePressed(const OIS::MouseEvent& arg, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& arg, OIS::MouseButtonID id) override;

    void windowResized(Ogre::RenderWindow* rw) override;
    void windowClosed(Ogre::RenderWindow* rw) override;
    void windowFocusChange(Ogre::RenderWindow* rw) override;

    Ogre::Root* mRoot;
    Ogre::Camera* mCamera;
    Ogre::SceneManager* mSceneMgr;
    Ogre::RenderWindow* mWindow;
    Ogre::String mResourcesCfg;
    Ogre::String mPluginsCfg;

    OgreBites::TrayManager* mTrayMgr;
    OgreBites::CameraMan* mCameraMan;
    OgreBites::ParamsPanel* mDetailsPanel;
    bool mShutDown;

    OIS::InputManager* mInputManager;
    OIS::Mouse* mMouse;
    OIS::Keyboard* mKeyboard;

    std::string msCameraName;

    // The engine's log must exist before the root so that it writes to "Ogre.log" only, and the overlay
    // system before the resource groups are initialised so that the tray templates are parsed.
    std::unique_ptr<EngineLog> mLog;
    Ogre::OverlaySystem* mOverlaySystem;
    std::unique_ptr<SolidOverlay> mSolidOverlay;
    std::unique_ptr<OverlayCache> mOverlayCache;
    // In a window only: the first move after the pointer comes back into it does not turn the camera.
    std::unique_ptr<PointerEntry> mPointerEntry;
    std::unique_ptr<MediaPrecedence> mPrecedence;
    std::unique_ptr<ResourceReading> mReading;

    // What is broken, said in the window until it is mended; what is broken at start is gathered
    // while the resources load, for live editing to say.
    Notices mNotices;
    std::unique_ptr<live::StartProblems> mStartProblems;
    std::unique_ptr<live::LiveEditing> mLiveEditing;

private:
    // A command key and the command it runs. Keys are tested in the table's order; the first match wins.
    struct KeyBinding
    {
        OIS::KeyCode key;
        void (BaseApplication::*command)();
    };
    static const KeyBinding KEY_BINDINGS[];

    void loadOverlayResources();

    void toggleAdvancedFrameStats();
    void requestShutDown();
    void toggleDetailsPanel();
    void stepTextureFiltering();
    void stepPolygonMode();
    void reloadTextures();
    void writeScreenshot();
    void refreshCameraRows();
    void releaseHeldKeys();

    CameraRows mCameraRows;
};
