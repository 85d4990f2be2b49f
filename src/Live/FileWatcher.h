#pragma once

#include <string>
#include <vector>

struct inotify_event;

namespace live
{
// Tells which files of some folders have changed, through the kernel's file notification. A folder is
// watched as it is, not its subfolders. Reading never blocks, so it can run once per frame; with nothing
// changed a poll is one failed read and allocates nothing.
//
// Nothing is missed for long: a folder that is replaced (deleted and made again, renamed away and back)
// or that does not exist yet is watched again once it exists, through its nearest existing ancestor
// meanwhile, and its files are then reported; a symbolic link in a folder reports the changes of the
// file that it points to; and when the kernel's queue of events overflows, every watched file is
// reported.
class FileWatcher
{
public:
    struct Change
    {
        std::string path;
        // The save is over: the file was closed after writing or renamed into place, or it is reported
        // because its folder came back or the queue overflowed. Other changes may be part of a save that
        // goes on.
        bool complete;
    };

    FileWatcher();
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    // False when the folder cannot be watched (not a folder, unreadable, or the kernel's limits reached),
    // with errno telling why; a folder that is missing is watched once it exists. With `only`, the file of
    // that name is watched in it (with each name that later calls add): the others (a log written every
    // frame) are no concern and cost no allocation.
    bool watch(const std::string& folder, const std::string& only = std::string());

    // Appends each change since the last poll: an entry written, truncated, created, deleted, or renamed
    // into or out of the folder (folder/name, the folder as it was given to watch). A path may appear
    // more than once. True when the kernel's queue overflowed: its events are lost, and every watched
    // file is reported instead.
    bool poll(std::vector<Change>& changed);

private:
    // A folder given to watch, or the folder of a link's target.
    struct Folder
    {
        // Empty for a link's target that is no longer followed.
        std::string path;
        // The files that are reported; empty: every file.
        std::vector<std::string> only;
        // For a link's target: the link's path, which is reported in place of the target's.
        std::string link;
        // Its kernel watch, or -1 while it is missing.
        int descriptor = -1;
        // While it is missing: the watch of its nearest existing ancestor, which tells when it may be back.
        int ancestor = -1;
    };

    void handle(const inotify_event& event, std::vector<Change>& changed);
    void lose(int descriptor, std::vector<Change>& changed);
    // Watches the folder again if it exists, reporting its files; else watches its nearest ancestor.
    bool rewatch(size_t folder, std::vector<Change>& changed);
    bool watchAncestor(Folder& folder);
    void reportAll(const Folder& folder, std::vector<Change>& changed) const;
    void followLinks(size_t folder, std::vector<Change>& changed);
    void follow(const std::string& link, std::vector<Change>& changed);
    void checkAll(std::vector<Change>& changed);
    // Drops the links' targets that are no longer followed.
    void dropUnused();
    // Ends a kernel watch that no folder needs any more.
    void release(int descriptor);
    static bool reported(const Folder& folder, const char* name);

    int mFd;
    std::vector<Folder> mFolders;
    // Room for a good many events at once; aligned as the kernel writes them.
    alignas(8) char mBuffer[16384];
};
} // namespace live
