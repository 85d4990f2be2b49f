#pragma once

#include <OgreInput.h>

// Xlib stays out of the header: its macros clash with the engine's names.
struct _XDisplay;

namespace Ogre
{
class RenderWindow;
}

// Tells when the pointer has come back into the render window. Without a pointer grab the input library
// sees the pointer only over the window, and measures the first move after it comes back from where it
// last left: the whole way round the desktop, which would swing the camera. The crossing is heard on a
// connection of its own, so that the engine's and the input library's event queues are left as they are.
// As a listener it takes that first move, which the camera then does not hear.
class PointerEntry : public OgreBites::InputListener
{
public:
    explicit PointerEntry(Ogre::RenderWindow& window);
    ~PointerEntry() override;

    PointerEntry(const PointerEntry&) = delete;
    PointerEntry& operator=(const PointerEntry&) = delete;

    bool mouseMoved(const OgreBites::MouseMotionEvent&) override { return entered(); }

private:
    // True if the pointer has come into the window since the last call. Never blocks.
    bool entered();

    _XDisplay* mDisplay = nullptr;
};
