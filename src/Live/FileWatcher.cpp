#include "FileWatcher.h"

#include <algorithm>

#include <sys/inotify.h>
#include <unistd.h>

namespace live
{
namespace
{
// Every way an editor saves: in place (modify, close), truncated then written, a temporary file renamed
// over the old one (moved to), deleted and created again.
const uint32_t CHANGES = IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM;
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
    const int descriptor = inotify_add_watch(mFd, folder.c_str(), CHANGES | IN_ONLYDIR);
    if (descriptor < 0)
        return false;
    // The kernel gives a folder watched twice (under two names) the same descriptor; watched whole once,
    // it stays whole.
    auto known = std::find_if(mWatches.begin(), mWatches.end(),
                              [&](const Watch& w) { return w.descriptor == descriptor; });
    if (known == mWatches.end())
        mWatches.push_back({descriptor, folder, only});
    else if (only.empty() || only != known->only)
        known->only.clear();
    return true;
}

void FileWatcher::poll(std::vector<std::string>& changed)
{
    if (mFd < 0)
        return;
    ssize_t length;
    while ((length = read(mFd, mBuffer, sizeof mBuffer)) > 0)
    {
        for (ssize_t at = 0; at < length;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(mBuffer + at);
            at += sizeof(inotify_event) + event->len;
            const Watch* watch = find(event->wd);
            if (watch && event->len > 0 && (watch->only.empty() || watch->only == event->name))
                changed.push_back(watch->folder + "/" + event->name);
        }
    }
}

const FileWatcher::Watch* FileWatcher::find(int descriptor) const
{
    for (const Watch& w : mWatches)
    {
        if (w.descriptor == descriptor)
            return &w;
    }
    return nullptr;
}
} // namespace live
