#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace live
{
// Whether a file's content changed since it was last looked at, by a hash of its content kept per file:
// a save that leaves a file as it was changes nothing. Only the files asked about are read, that is the
// files that had events; the others are known by what the file system says of them (inode, size, times),
// which tells without reading that a file has not been written since.
class ContentHashes
{
public:
    // Remembers the file as it is now without reading it: one that the engine read at start.
    void note(const std::string& path);
    // Every file of a folder, as note() does.
    void noteFolder(const std::string& folder);

    // Whether the file's content differs from what it was when last noted or asked about. A file that is
    // gone, or no regular file, has not changed: what is known of it stays, for it may come back as it
    // was. A file noted but never read has no known content: once written, it counts as changed.
    bool changed(const std::string& path);

private:
    struct Signature
    {
        uint64_t device = 0, inode = 0, size = 0;
        int64_t modified = 0, statusChanged = 0; // in nanoseconds

        bool operator==(const Signature& other) const;
    };

    struct Known
    {
        Signature signature;
        // The file system stamps a write with a coarse clock: a file looked at within a tick of its last
        // write may be written again with the same times, and is read when next asked about.
        bool settled = false;
        bool hashed = false;
        uint64_t hash = 0;
    };

    static bool signatureOf(const std::string& path, Signature& signature);
    static bool settledAt(const Signature& signature);
    bool hashOf(const std::string& path, uint64_t& hash);

    std::unordered_map<std::string, Known> mKnown;
    char mBuffer[65536];
};
} // namespace live
