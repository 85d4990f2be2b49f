#include "FrameMeter.h"

#include "AllocationCounter.h"

#include <sys/resource.h>

#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace
{
// Enough warm-up for the engine to have built every render queue and buffer it keeps, and stretches
// long enough that a frame's jitter does not show in the rate.
const int WARMUP_FRAMES = 100;
const int DEFAULT_MEASURED_FRAMES = 600;
// The frames in which the shown panel gets its text and geometry, which are not its steady cost.
const int SETTLE_FRAMES = 20;

// BENCH_FRAMES in the environment shortens (or lengthens) the measured stretches, for runs that need
// only a frame rate.
int measuredFrames()
{
    const char* frames = std::getenv("BENCH_FRAMES");
    const int count = frames ? std::atoi(frames) : 0;
    return count > 0 ? count : DEFAULT_MEASURED_FRAMES;
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

FrameMeter::FrameMeter() : mMeasuredFrames(measuredFrames())
{
    if (const char* launch = std::getenv("BENCH_LAUNCH_NS"))
    {
        mLaunch = Clock::time_point(std::chrono::nanoseconds(std::strtoll(launch, nullptr, 10)));
        mLaunchKnown = true;
    }
}

void FrameMeter::begin(Stretch& stretch) const
{
    stretch.start = Clock::now();
    stretch.allocationsAtStart = allocationCount();
}

void FrameMeter::end(Stretch& stretch) const
{
    stretch.allocations = allocationCount() - stretch.allocationsAtStart;
    stretch.end = Clock::now();
}

FrameMeter::Step FrameMeter::frameEnded()
{
    const int hiddenStart = WARMUP_FRAMES;
    const int hiddenEnd = hiddenStart + mMeasuredFrames;
    const int shownStart = hiddenEnd + SETTLE_FRAMES;
    const int shownEnd = shownStart + mMeasuredFrames;
    ++mFrame;
    if (mFrame == 1)
        mFirstFrame = Clock::now();
    else if (mFrame == hiddenStart)
        begin(mHidden);
    else if (mFrame == hiddenEnd)
    {
        end(mHidden);
        return Step::ShowPanel;
    }
    else if (mFrame == shownStart)
        begin(mShown);
    else if (mFrame == shownEnd)
    {
        end(mShown);
        writeResult(std::cout);
        return Step::Stop;
    }
    return Step::Continue;
}

void FrameMeter::writeResult(std::ostream& out) const
{
    const double startupMs = mLaunchKnown ? seconds(mFirstFrame - mLaunch) * 1000.0 : -1.0;
    out << std::fixed << std::setprecision(3) << "bench-result"
        << " startup_ms=" << startupMs
        << " fps_hidden=" << mMeasuredFrames / seconds(mHidden.end - mHidden.start)
        << " fps_shown=" << mMeasuredFrames / seconds(mShown.end - mShown.start)
        << " peak_rss_kib=" << peakResidentKiB()
        << " allocs_hidden=" << double(mHidden.allocations) / mMeasuredFrames
        << " allocs_shown=" << double(mShown.allocations) / mMeasuredFrames << std::endl;
}
