#include "FileWatcher.h"

#include "FolderEntries.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <sys/inotify.h>
#include <unistd.h>

namespace live
{
namespace
{
// Every way an editor saves: in place (modify, close), truncated then written, a temporary file renamed
// over the old one (moved to), deleted and created again.
const uint32_t CHANGES = IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM;
// The folder itself goes: deleted, or renamed away.
const uint32_t GONE = IN_DELETE_SELF | IN_MOVE_SELF;
const uint32_t FOLDER = CHANGES | GONE | IN_ONLYDIR;
// An ancestor of a missing folder need only tell of what comes into it; added to what a folder watched
// for its own files asks already, since both are one watch of the kernel's.
const uint32_t ANCESTOR = IN_CREATE | IN_MOVED_TO | GONE | IN_ONLYDIR | IN_MASK_ADD;
const uint32_t SAVE_ENDS = IN_CLOSE_WRITE | IN_MOVED_TO;
const uint32_t ENTRY_CHANGES = IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;
// Each ancestor watched brings the folder nearer, unless the folders above it come and go meanwhile.
const int ANCESTOR_STEPS = 16;
} // namespace

FileWatcher::FileWatcher() : mFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FileWatcher::~FileWatcher()
{
    if (mFd >= 0)
        close(mFd);
}

bool FileWatcher::watch(const std::string& folder, const std::string& only)
{
    // Asked again, so that errno tells why the kernel gives no notification.
    if (mFd < 0)
        mFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (mFd < 0)
        return false;
    auto known = std::find_if(mFolders.begin(), mFolders.end(),
                              [&](const Folder& f) { return f.link.empty() && f.path == folder; });
    if (known != mFolders.end())
    {
        if (only.empty())
            known->only.clear();
        else if (!known->only.empty())
            known->only.push_back(only);
        return true;
    }
    Folder added;
    added.path = folder;
    if (!only.empty())
        added.only.push_back(only);
    mFolders.push_back(added);
    // What a folder holds when it is first watched is no change.
    std::vector<Change> held;
    const bool watched = rewatch(mFolders.size() - 1, held);
    if (!watched)
        mFolders[mFolders.size() - 1].path.clear();
    dropUnused();
    return watched;
}

bool FileWatcher::poll(std::vector<Change>& changed)
{
    if (mFd < 0)
        return false;
    const size_t before = changed.size();
    bool events = false, overflowed = false;
    ssize_t length;
    while ((length = read(mFd, mBuffer, sizeof mBuffer)) > 0)
    {
        events = true;
        for (ssize_t at = 0; at < length;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(mBuffer + at);
            at += sizeof(inotify_event) + event->len;
            overflowed = overflowed || (event->mask & IN_Q_OVERFLOW);
            if (!overflowed)
                handle(*event, changed);
        }
    }
    if (!events)
        return false;
    if (overflowed)
    {
        changed.erase(changed.begin() + before, changed.end());
        checkAll(changed);
    }
    dropUnused();
    return overflowed;
}

void FileWatcher::handle(const inotify_event& event, std::vector<Change>& changed)
{
    if (event.mask & (GONE | IN_IGNORED))
        return lose(event.wd, changed);
    if (event.len == 0)
        return;
    if (event.mask & IN_ISDIR)
    {
        for (size_t i = 0; i < mFolders.size(); ++i)
        {
            if (mFolders[i].ancestor == event.wd && (event.mask & (IN_CREATE | IN_MOVED_TO)))
                rewatch(i, changed);
        }
        return;
    }
    std::vector<std::string> entries;
    for (const Folder& f : mFolders)
    {
        if (f.descriptor != event.wd || !reported(f, event.name))
            continue;
        changed.push_back(
            {f.link.empty() ? f.path + "/" + event.name : f.link, (event.mask & SAVE_ENDS) != 0});
        if (f.link.empty() && (event.mask & ENTRY_CHANGES))
            entries.push_back(changed.back().path);
    }
    // An entry made, replaced or removed may be a link, or have been one.
    for (const std::string& entry : entries)
        follow(entry, changed);
}

void FileWatcher::lose(int descriptor, std::vector<Change>& changed)
{
    bool used = false;
    for (Folder& f : mFolders)
    {
        used = used || f.descriptor == descriptor || f.ancestor == descriptor;
        if (f.descriptor == descriptor)
            f.descriptor = -1;
        if (f.ancestor == descriptor)
            f.ancestor = -1;
    }
    if (!used)
        return;
    // A folder renamed away is still watched where it went, and what happens there is no concern here.
    inotify_rm_watch(mFd, descriptor);
    for (size_t i = 0; i < mFolders.size(); ++i)
    {
        if (mFolders[i].descriptor < 0 && mFolders[i].ancestor < 0)
            rewatch(i, changed);
    }
}

bool FileWatcher::rewatch(size_t index, std::vector<Change>& changed)
{
    if (mFolders[index].path.empty())
        return false;
    for (int step = 0; step < ANCESTOR_STEPS; ++step)
    {
        Folder& folder = mFolders[index];
        const int descriptor = inotify_add_watch(mFd, folder.path.c_str(), FOLDER);
        if (descriptor >= 0)
        {
            const int ancestor = folder.ancestor;
            folder.descriptor = descriptor;
            folder.ancestor = -1;
            release(ancestor);
            reportAll(folder, changed);
            followLinks(index, changed);
            return true;
        }
        if (errno != ENOENT)
            return false;
        // The folder, or a nearer ancestor, may have been made before the new ancestor's watch began.
        if (!watchAncestor(folder))
            return folder.ancestor >= 0;
    }
    return true;
}

// Returns whether the nearest existing ancestor is another one than before.
bool FileWatcher::watchAncestor(Folder& folder)
{
    for (std::string ancestor = parentOf(folder.path);; ancestor = parentOf(ancestor))
    {
        const int descriptor = inotify_add_watch(mFd, ancestor.c_str(), ANCESTOR);
        if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR) && ancestor != parentOf(ancestor))
            continue;
        if (descriptor == folder.ancestor)
            return false;
        const int before = folder.ancestor;
        folder.ancestor = descriptor;
        release(before);
        return descriptor >= 0;
    }
}

void FileWatcher::reportAll(const Folder& folder, std::vector<Change>& changed) const
{
    if (!folder.link.empty())
    {
        if (isFile(folder.path + "/" + folder.only.front()))
            changed.push_back({folder.link, true});
        return;
    }
    for (const std::string& name : entriesOf(folder.path))
    {
        const std::string path = folder.path + "/" + name;
        if (reported(folder, name.c_str()) && isFile(path))
            changed.push_back({path, true});
    }
}

void FileWatcher::followLinks(size_t index, std::vector<Change>& changed)
{
    if (!mFolders[index].link.empty())
        return;
    const std::string folder = mFolders[index].path;
    for (const std::string& name : entriesOf(folder))
    {
        if (reported(mFolders[index], name.c_str()) && isLink(folder + "/" + name))
            follow(folder + "/" + name, changed);
    }
}

// A link's target is watched in its own folder, and its changes are reported as the link's. A link that
// points elsewhere now, or is no link any more, leaves its old target (dropped from the list at the end of
// the poll, so that the loops over it go on).
void FileWatcher::follow(const std::string& link, std::vector<Change>& changed)
{
    char resolved[PATH_MAX];
    const std::string target = isLink(link) && realpath(link.c_str(), resolved) ? resolved : "";
    auto known =
        std::find_if(mFolders.begin(), mFolders.end(), [&](const Folder& f) { return f.link == link; });
    size_t index = known - mFolders.begin();
    if (known == mFolders.end())
    {
        if (target.empty())
            return;
        Folder added;
        added.link = link;
        mFolders.push_back(added);
    }
    else if (!known->path.empty() && known->path + "/" + known->only.front() == target)
    {
        return;
    }
    Folder& folder = mFolders[index];
    const int descriptor = folder.descriptor, ancestor = folder.ancestor;
    folder.descriptor = folder.ancestor = -1;
    folder.path = target.empty() ? target : parentOf(target);
    folder.only.assign(1, target.substr(target.rfind('/') + 1));
    release(descriptor);
    release(ancestor);
    if (!target.empty() && !rewatch(index, changed))
        mFolders[index].path.clear();
}

// The events lost may have told of a folder replaced, a link made or a file saved: each folder is
// watched anew where it is now, and each of its files reported.
void FileWatcher::checkAll(std::vector<Change>& changed)
{
    for (size_t i = 0; i < mFolders.size(); ++i)
    {
        const int watched = mFolders[i].descriptor;
        if (watched >= 0 && inotify_add_watch(mFd, mFolders[i].path.c_str(), FOLDER) == watched)
        {
            reportAll(mFolders[i], changed);
            followLinks(i, changed);
            continue;
        }
        mFolders[i].descriptor = -1;
        release(watched);
        rewatch(i, changed);
    }
}

void FileWatcher::dropUnused()
{
    mFolders.erase(
        std::remove_if(mFolders.begin(), mFolders.end(), [](const Folder& f) { return f.path.empty(); }),
        mFolders.end());
}

void FileWatcher::release(int descriptor)
{
    if (descriptor < 0)
        return;
    const bool used =
        std::any_of(mFolders.begin(), mFolders.end(),
                    [&](const Folder& f) { return f.descriptor == descriptor || f.ancestor == descriptor; });
    if (!used)
        inotify_rm_watch(mFd, descriptor);
}

bool FileWatcher::reported(const Folder& folder, const char* name)
{
    return folder.only.empty() ||
           std::find(folder.only.begin(), folder.only.end(), name) != folder.only.end();
}
} // namespace live
