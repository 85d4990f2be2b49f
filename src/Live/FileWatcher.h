#pragma once

#include <string>
#include <vector>

namespace live
{
// Tells which files of some folders have changed, through the kernel's file notification. A folder is
// watched as it is, not its subfolders. Reading never blocks, so it can run once per frame; with nothing
// changed a poll is one failed read and allocates nothing.
class FileWatcher
{
public:
    FileWatcher();
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    // False when the folder cannot be watched (missing, unreadable, or the kernel's limits reached), with
    // errno telling why.
    // With `only`, the one file of that name is watched in it: the others (a log written every frame) are
    // no concern and cost no allocation.
    bool watch(const std::string& folder, const std::string& only = std::string());

    // Appends the path (folder/name) of every entry changed since the last poll: written, truncated,
    // created, deleted, or renamed into or out of the folder. A path may appear more than once.
    void poll(std::vector<std::string>& changed);

private:
    struct Watch
    {
        int descriptor;
        std::string folder;
        std::string only;
    };

    const Watch* find(int descriptor) const;

    int mFd;
    std::vector<Watch> mWatches;
    // Room for a good many events at once; aligned as the kernel writes them.
    alignas(8) char mBuffer[16384];
};
} // namespace live
