/*
 * Repeats write() from where the last one stopped until all bytes are out.
 */
#include "Log/FileWrite.h"

#include <unistd.h>

#include <cerrno>

int writeAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();)
    {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // Zero sets no errno, and trying again could loop forever.
        if (written == 0)
            return EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}
