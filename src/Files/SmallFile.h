#pragma once

#include "Files/FileKind.h"

#include <cstddef>
#include <string>

// A small file of the user's that the framework reads itself (material.txt, resources.cfg), read so that
// no file of that name can stop or swamp the program: it is opened only when it is a regular file (or a
// link to one), without waiting (a FIFO would wait for a writer, a device might never end), and no more
// than `limit` bytes of it are read.
// Far above what any file that the framework reads itself holds: a name, a list of locations, a sidecar.
const std::size_t SMALL_FILE_LIMIT = 64 * 1024;

struct SmallFile
{
    enum class Status
    {
        Read,
        Unopened, // missing, unreadable, a loop of links
        NotAFile
    };

    Status status = Status::Unopened;
    // Why it was not opened: errno.
    int error = 0;
    // What the file is, where it is no regular file: "a FIFO", "a directory", "a character device"...
    std::string kind;
    // Where it was read: its first or its last `limit` bytes.
    std::string bytes;
    // Whether the file holds more than `bytes`.
    bool cut = false;
};

enum class FilePart
{
    Start,
    End
};

SmallFile readSmallFile(const std::string& path, std::size_t limit, FilePart part);

// What says why such a file is not read: "material.txt is a FIFO, not a file".
std::string notAFile(const std::string& path, const SmallFile& file);

// What the file at `path` is where it is no regular file, a folder or missing ("a FIFO", "a socket"),
// following links; empty otherwise. Opening such a file can wait for ever, or never end.
std::string specialKindOf(const std::string& path);
