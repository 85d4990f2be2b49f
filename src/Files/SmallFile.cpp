#include "Files/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace
{
const std::pair<mode_t, const char*> KINDS[] = {
    {S_IFDIR, "a directory"},    {S_IFIFO, "a FIFO"},    {S_IFCHR, "a character device"},
    {S_IFBLK, "a block device"}, {S_IFSOCK, "a socket"},
};

// Up to `size` bytes from `offset` on; fewer where the file ends first (it may shrink while read). The
// bytes grow as they come, so that a large limit costs only what the file holds.
std::string readAt(int fd, off_t offset, std::size_t size)
{
    std::string bytes;
    char chunk[64 * 1024];
    while (bytes.size() < size)
    {
        const std::size_t wanted = std::min(sizeof chunk, size - bytes.size());
        const ssize_t got = ::pread(fd, chunk, wanted, offset + static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

SmallFile unopened()
{
    SmallFile file;
    file.error = errno;
    return file;
}

SmallFile notRegular(mode_t mode)
{
    SmallFile file;
    file.status = SmallFile::Status::NotAFile;
    file.kind = kindOf(mode);
    return file;
}

// What an opened file is, and its bytes where it is a regular file after all.
SmallFile readOpened(int fd, std::size_t limit, FilePart part)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return unopened();
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    SmallFile file;
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    const std::size_t from = part == FilePart::End && size > limit ? size - limit : 0;
    file.status = SmallFile::Status::Read;
    file.bytes = readAt(fd, static_cast<off_t>(from), limit);
    file.cut = from > 0 || file.bytes.size() < size - from;
    return file;
}
} // namespace

std::string kindOf(mode_t mode)
{
    for (const auto& [type, kind] : KINDS)
        if ((mode & S_IFMT) == type)
            return kind;
    return "a special file";
}

// Asked before opening, since opening some devices does something (a tape rewinds); asked again of what
// was opened, which may have been swapped in between.
SmallFile readSmallFile(const std::string& path, std::size_t limit, FilePart part)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return unopened();
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return unopened();
    const SmallFile file = readOpened(fd, limit, part);
    ::close(fd);
    return file;
}

std::string notAFile(const std::string& path, const SmallFile& file)
{
    return path + " is " + file.kind + ", not a file";
}

std::string specialKindOf(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return {};
    return kindOf(status.st_mode);
}
