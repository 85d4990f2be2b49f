#pragma once

#include <OIS.h>
#include <Ogre.h>
#include <OgreCameraMan.h>
#include <OgreTrays.h>
#include <OgreWindowEventUtilities.h>

#include "Services/FrameworkServices.h"

#include <string>

// The application object of every program: go() runs the set-up steps in a fixed order, then the render
// loop. A program derives one scene class and fills in createScene(); every other step has a default.
// Around the steps, which a scene class may override, set-up makes the framework's services by steps of
// its own, so that a scene class that overrides a step and calls the framework's keeps them all.
class BaseApplication : public Ogre::FrameListener,
                        public OgreBites::WindowEventListener,
                        public OIS::KeyListener,
                        public OIS::MouseListener,
                        public OgreBites::TrayListener
{
public:
    BaseApplication();
    virtual ~BaseApplication();

    // It owns the input through plain pointers: a copy would release it twice.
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

    // The root, the trays and the camera man are the services' (mServices), which own them; the input
    // system and its devices are released by windowClosed().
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

private:
    // A command key and the command it runs. Keys are tested in the table's order; the first match wins.
    struct KeyBinding
    {
        OIS::KeyCode key;
        void (BaseApplication::*command)();
    };
    static const KeyBinding KEY_BINDINGS[];

    void toggleAdvancedFrameStats();
    void requestShutDown();
    void toggleDetailsPanel();
    void stepTextureFiltering();
    void stepPolygonMode();
    void reloadTextures();
    void writeScreenshot();
    void writeScreenshotSidecar(const std::string& screenshot);
    void refreshCameraRows();
    void releaseHeldKeys();

    // The engine, which the root points into, the camera man and the trays among them; they go after the
    // input and the window's listener, which the destructor releases first.
    FrameworkServices mServices;
};
