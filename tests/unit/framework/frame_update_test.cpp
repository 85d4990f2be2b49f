/*
 * Calls the application's frame update and window events directly, without a render loop, and
 * watches their effect on a fake window and on counting input devices. FrameProbe puts the test's
 * objects into BaseApplication's own members and opens its protected handlers to the tests. The
 * stop tests expect a false result and no capture, and the resize tests read the clipping size
 * from the mouse's state.
 */
#include "BaseApplication.h"
#include "FakeWindow.h"
#include "HeadlessEngine.h"

#include <gtest/gtest.h>

namespace
{
class CountingKeyboard : public OIS::Keyboard
{
public:
    CountingKeyboard() : OIS::Keyboard("", true, 0, nullptr) {}
    int captures = 0;
    std::string name;

    bool isKeyDown(OIS::KeyCode) const override { return false; }
    const std::string& getAsString(OIS::KeyCode) override { return name; }
    void copyKeyStates(char keys[256]) const override { std::fill(keys, keys + 256, 0); }
    void setBuffered(bool) override {}
    void capture() override { ++captures; }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
};

class CountingMouse : public OIS::Mouse
{
public:
    CountingMouse() : OIS::Mouse("", true, 0, nullptr) {}
    int captures = 0;

    void setBuffered(bool) override {}
    void capture() override { ++captures; }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
};

// Stands for the input system: it hands out the test's own devices and destroys none of them, so that they
// outlive the system and show what was done to them after it is gone.
class TestDevices : public OIS::InputManager, private OIS::FactoryCreator
{
public:
    TestDevices(OIS::Object& keyboard, OIS::Object& mouse) : OIS::InputManager("test")
    {
        // OIS looks up an object's factory in this map when it is asked to destroy the object.
        // Entering this class as the factory sends that request to the empty destroyObject below,
        // so the fixture's devices are left alone.
        mFactoryObjects[&keyboard] = this;
        mFactoryObjects[&mouse] = this;
    }
    void _initialize(OIS::ParamList&) override {}

private:
    OIS::DeviceList freeDeviceList() override { return {}; }
    int totalDevices(OIS::Type) override { return 0; }
    int freeDevices(OIS::Type) override { return 0; }
    bool vendorExist(OIS::Type, const std::string&) override { return false; }
    OIS::Object* createObject(OIS::InputManager*, OIS::Type, bool, const std::string&) override
    {
        return nullptr;
    }
    void destroyObject(OIS::Object*) override {}
};

// The frame update with a window and input devices of the test's own; nothing else exists, so any
// step past the stop rules would fail loudly.
class FrameProbe : public BaseApplication
{
public:
    // The window and devices are borrowed from the fixture and must outlive the probe; only the
    // input manager is created here.
    FrameProbe(FakeWindow& window, CountingKeyboard& keyboard, CountingMouse& mouse)
    {
        mWindow = &window;
        mKeyboard = &keyboard;
        mMouse = &mouse;
        mInputManager = new TestDevices(keyboard, mouse);
    }
    void createScene() override {}
    bool frame() { return frameRenderingQueued(Ogre::FrameEvent()); }
    void requestShutDown() { mShutDown = true; }
    void resized() { windowResized(mWindow); }
    void closed() { windowClosed(mWindow); }
};

// The order of the members matters: the probe is declared last because it takes the addresses of
// the others, and it is destroyed first, while they and the engine still exist.
class FrameUpdate : public ::testing::Test
{
protected:
    media::HeadlessEngine engine{""};
    FakeWindow window;
    CountingKeyboard keyboard;
    CountingMouse mouse;
    FrameProbe app{window, keyboard, mouse};
};

TEST_F(FrameUpdate, ClosedWindowStopsTheLoopWithoutTouchingInput)
{
    // Only the window's state changes here and no close event is sent, so the frame update itself
    // has to ask the window.
    window.closed = true;
    EXPECT_FALSE(app.frame());
    EXPECT_EQ(keyboard.captures, 0);
    EXPECT_EQ(mouse.captures, 0);
}

TEST_F(FrameUpdate, ShutDownStopsTheLoopWithoutCapturingInput)
{
    app.requestShutDown();
    EXPECT_FALSE(app.frame());
    EXPECT_EQ(keyboard.captures, 0);
    EXPECT_EQ(mouse.captures, 0);
}

TEST_F(FrameUpdate, ResizeSetsTheMouseClippingAreaFromTheSizeAlone)
{
    // The offsets 300 and 200 are there to show that the window's place on the screen does not
    // enter the clipping area, which must be 1024 by 768.
    window.place(1024, 768, 300, 200);
    app.resized();
    EXPECT_EQ(mouse.getMouseState().width, 1024);
    EXPECT_EQ(mouse.getMouseState().height, 768);
}

TEST_F(FrameUpdate, ResizeAfterTheWindowClosedLeavesTheReleasedMouseAlone)
{
    window.place(1024, 768, 0, 0);
    app.resized();
    app.closed();
    // A new size after the close makes a late write visible: the mouse would read 640 by 480
    // instead of the 1024 by 768 set before. Reading it is possible because the test's input
    // system destroys no device.
    window.place(640, 480, 0, 0);
    app.resized();
    EXPECT_EQ(mouse.getMouseState().width, 1024);
    EXPECT_EQ(mouse.getMouseState().height, 768);
}
} // namespace
