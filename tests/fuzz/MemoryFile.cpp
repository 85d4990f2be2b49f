/*
 * Holds one anonymous in-memory file per object, refilled for each input; a failed system call
 * aborts.
 */
#include "MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace fuzz
{

MemoryFile::MemoryFile() : mFd(memfd_create("fuzz-input", 0))
{
    if (mFd < 0)
        std::abort();
    mPath = "/proc/self/fd/" + std::to_string(mFd);
}

MemoryFile::~MemoryFile()
{
    close(mFd);
}

void MemoryFile::write(const std::uint8_t* data, std::size_t size)
{
    // Emptied first, or a shorter input would keep the tail of a longer one before it.
    if (ftruncate(mFd, 0) != 0)
        std::abort();
    std::size_t written = 0;
    while (written < size)
    {
        const ssize_t step = pwrite(mFd, data + written, size - written, static_cast<off_t>(written));
        if (step <= 0)
            std::abort();
        written += static_cast<std::size_t>(step);
    }
}

} // namespace fuzz
