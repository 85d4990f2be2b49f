/*
 * Keeps one entry per path with the time of its last event, and hands a path over once that time
 * lies mQuiet or more in the past.
 */
#include "ChangeGatherer.h"

#include <algorithm>

#include <sys/stat.h>

namespace live
{
void ChangeGatherer::add(const std::string& path, Clock::time_point now, bool finished)
{
    // Backdating makes a finished save pass the quiet test at once: with a quiet time of 100 ms
    // and now at 500, last is 400, and 500 - 400 >= 100.
    const Clock::time_point last = finished ? now - mQuiet : now;
    auto pending =
        std::find_if(mPending.begin(), mPending.end(), [&](const Pending& p) { return p.path == path; });
    if (pending == mPending.end())
        mPending.push_back({path, last});
    else
        pending->last = last;
}

void ChangeGatherer::add(const FileWatcher::Change& change, Clock::time_point now)
{
    struct stat status;
    const bool finished = change.complete && stat(change.path.c_str(), &status) == 0 && status.st_size > 0;
    add(change.path, now, finished);
}

void ChangeGatherer::takeSettled(Clock::time_point now, std::vector<std::string>& settled)
{
    auto quiet = [&](const Pending& p) { return now - p.last >= mQuiet; };
    for (const Pending& p : mPending)
    {
        if (quiet(p))
            settled.push_back(p.path);
    }
    // The same test with the same now removes exactly the paths just reported.
    mPending.erase(std::remove_if(mPending.begin(), mPending.end(), quiet), mPending.end());
}
} // namespace live
