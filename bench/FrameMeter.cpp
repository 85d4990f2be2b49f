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
const int MEASURED_FRAMES = 600;
// The frames in which the shown panel gets its text and geometry, which are not its steady cost.
const int SETTLE_FRAMES = 20;

const int HIDDEN_START = WARMUP_FRAMES;
const int HIDDEN_END = HIDDEN_START + MEASURED_FRAMES;
const int SHOWN_START = HIDDEN_END + SETTLE_FRAMES;
const int SHOWN_END = SHOWN_START + MEASURED_FRAMES;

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

FrameMeter::FrameMeter()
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
    switch (++mFrame)
    {
    case 1:
        mFirstFrame = Clock::now();
        break;
    case HIDDEN_START:
        begin(mHidden);
        break;
    case HIDDEN_END:
        end(mHidden);
        return Step::ShowPanel;
    case SHOWN_START:
        begin(mShown);
        break;
    case SHOWN_END:
        end(mShown);
        writeResult(std::cout);
        return Step::Stop;
    default:
        break;
    }
    return Step::Continue;
}

void FrameMeter::writeResult(std::ostream& out) const
{
    const double startupMs = mLaunchKnown ? seconds(mFirstFrame - mLaunch) * 1000.0 : -1.0;
    out << std::fixed << std::setprecision(3) << "bench-result"
        << " startup_ms=" << startupMs
        << " fps_hidden=" << MEASURED_FRAMES / seconds(mHidden.end - mHidden.start)
        << " fps_shown=" << MEASURED_FRAMES / seconds(mShown.end - mShown.start)
        << " peak_rss_kib=" << peakResidentKiB()
        << " allocs_hidden=" << double(mHidden.allocations) / MEASURED_FRAMES
        << " allocs_shown=" << double(mShown.allocations) / MEASURED_FRAMES << std::endl;
}
