/*
 * Tells whether a file's content changed, with a cheap test before a costly one. changed() first
 * compares the signature from stat with the remembered one, and reads and hashes the file only
 * when that does not settle the matter. note() stores a signature without a hash, so the first
 * successful read after it reports a change whatever the content.
 */
#include "ContentHashes.h"

#include "FolderEntries.h"

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace live
{
namespace
{
// Well beyond the file system's tick, which follows the kernel's timer (1 to 10 ms).
const int64_t SETTLED_NS = 50'000'000;

int64_t nanoseconds(const timespec& time)
{
    return int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// FNV-1a, 64 bits: the chance that a save gives an equal hash is beyond concern.
const uint64_t FNV_OFFSET = 14695981039346656037ull;
const uint64_t FNV_PRIME = 1099511628211ull;
} // namespace

bool ContentHashes::Signature::operator==(const Signature& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified == other.modified && statusChanged == other.statusChanged;
}

void ContentHashes::note(const std::string& path)
{
    Known known;
    if (!signatureOf(path, known.signature))
        return;
    known.settled = settledAt(known.signature);
    mKnown[path] = known;
}

void ContentHashes::noteFolder(const std::string& folder)
{
    for (const std::string& name : entriesOf(folder))
        note(folder + "/" + name);
}

bool ContentHashes::changed(const std::string& path)
{
    Signature signature;
    if (!signatureOf(path, signature))
        return false;
    auto known = mKnown.find(path);
    if (known != mKnown.end() && known->second.settled && known->second.signature == signature)
        return false;
    uint64_t hash;
    // One that cannot be read is the reload's to report.
    if (!hashOf(path, hash))
        return true;
    const bool differs = known == mKnown.end() || !known->second.hashed || known->second.hash != hash;
    // The signature dates from before the read, so a write during the read that alters the size or
    // the times makes the next call read the file again.
    mKnown[path] = {signature, settledAt(signature), true, hash};
    return differs;
}

bool ContentHashes::signatureOf(const std::string& path, Signature& signature)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    signature.device = status.st_dev;
    signature.inode = status.st_ino;
    signature.size = uint64_t(status.st_size);
    signature.modified = nanoseconds(status.st_mtim);
    signature.statusChanged = nanoseconds(status.st_ctim);
    return true;
}

bool ContentHashes::settledAt(const Signature& signature)
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // The later of the two counts, because setting a file's modification time back still moves its
    // status change time. A file last touched 30 ms ago is not settled yet; one touched 60 ms ago
    // is.
    const int64_t latest = std::max(signature.modified, signature.statusChanged);
    return nanoseconds(now) - latest > SETTLED_NS;
}

bool ContentHashes::hashOf(const std::string& path, uint64_t& hash)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    hash = FNV_OFFSET;
    ssize_t length;
    while ((length = read(file, mBuffer, sizeof mBuffer)) > 0)
    {
        for (ssize_t at = 0; at < length; ++at)
            hash = (hash ^ static_cast<unsigned char>(mBuffer[at])) * FNV_PRIME;
    }
    close(file);
    // The loop ends with 0 at the end of the file and with -1 on an error, and only the first
    // makes the hash valid. An empty file hashes to FNV_OFFSET.
    return length == 0;
}
} // namespace live
