#pragma once

#include "Wait.h"

#include "XTypes.h"

namespace e2e
{

// Counts the frames that a program presents in a window: software GL puts every finished frame into the
// window, and the server reports each as damage. The programs render without pause, so frames are a
// clock that runs at the program's own pace, slow machine or fast.
class FrameCounter
{
public:
    FrameCounter(XDisplay* display, WindowId window);
    ~FrameCounter();

    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    // Waits until `frames` more frames have been presented; false if that takes longer than `timeout`
    // or once `giveUp` holds (the program has ended, say).
    bool waitFrames(int frames, milliseconds timeout, const std::function<bool()>& giveUp = {});

private:
    // Takes the damage reports that have arrived, waiting at most `wait`; the number of them.
    int collect(milliseconds wait);

    XDisplay* mDisplay;
    unsigned long mDamage; // an XID
    int mEventBase = 0;
};

} // namespace e2e
