#pragma once

#include <chrono>
#include <ostream>

// The schedule of one benchmark run and its measurements, advanced once a frame from the engine's
// frame-ended callback, when the frame has been handed to the window. After a warm-up it measures a
// stretch of frames as the program starts up, asks for the details panel, lets the overlay settle and
// measures a second stretch; then it writes one result line on standard output and asks to stop.
class FrameMeter
{
public:
    enum class Step
    {
        Continue,
        ShowPanel,
        Stop
    };

    // The run's start is the moment the benchmark runner launched the process, which it passes in the
    // environment (BENCH_LAUNCH_NS, steady clock): the dynamic loading of the libraries counts too.
    FrameMeter();

    Step frameEnded();

private:
    using Clock = std::chrono::steady_clock;

    struct Stretch
    {
        Clock::time_point start, end;
        unsigned long long allocationsAtStart = 0, allocations = 0;
    };

    void begin(Stretch& stretch) const;
    void end(Stretch& stretch) const;
    // A line "bench-result key=value ..." that the runner reads.
    void writeResult(std::ostream& out) const;

    const int mMeasuredFrames;
    Clock::time_point mLaunch;
    bool mLaunchKnown = false;
    Clock::time_point mFirstFrame;
    Stretch mHidden, mShown;
    int mFrame = 0;
};
