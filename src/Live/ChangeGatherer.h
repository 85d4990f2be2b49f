#pragma once

#include "FileWatcher.h"

#include <chrono>
#include <string>
#include <vector>

namespace live
{
// One save is a burst of events (an editor may truncate, write, rename and touch a file within a few
// milliseconds); this turns each burst into one change, reported once its file has been quiet a while, or
// at once when its last event ends the save.
class ChangeGatherer
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration DEFAULT_QUIET = std::chrono::milliseconds(100);

    explicit ChangeGatherer(Clock::duration quiet = DEFAULT_QUIET) : mQuiet(quiet) {}

    // A save known to be over (`finished`) settles at once.
    void add(const std::string& path, Clock::time_point now, bool finished = false);
    // A change that the watcher reports: one that ends a save settles at once, unless it leaves the file
    // empty, which is how some saves begin.
    void add(const FileWatcher::Change& change, Clock::time_point now);

    // Moves every path that has been quiet long enough into `settled`, each once, in the order of their
    // first event.
    void takeSettled(Clock::time_point now, std::vector<std::string>& settled);

    bool empty() const { return mPending.empty(); }

private:
    struct Pending
    {
        std::string path;
        Clock::time_point last;
    };

    Clock::duration mQuiet;
    std::vector<Pending> mPending;
};
} // namespace live
