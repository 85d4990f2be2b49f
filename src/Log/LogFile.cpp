#include "Log/LogFile.h"

#include "Log/FileWrite.h"
#include "Log/SafeText.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace
{
// Enough for every run that a user starts by hand in one folder.
const int MAX_RUNS_IN_ONE_FOLDER = 9;

std::string nameOfRun(const std::string& fileName, int run)
{
    if (run == 1)
        return fileName;
    const std::filesystem::path path(fileName);
    return (path.parent_path() /
            (path.stem().string() + "-" + std::to_string(run) + path.extension().string()))
        .string();
}

// As the engine stamps its lines: the time of day.
std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S: ", &local);
    return stamp;
}

// Whether this run may write the open file: it holds its lock, or the file system keeps no locks. A
// device (/dev/null, say) is no log of a run that another could lose.
bool ownRun(int fd)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) == 0 && !S_ISREG(status.st_mode))
        return true;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// The last run's lines go once the file is this run's; a device such as /dev/null holds none.
bool emptied(int fd)
{
    struct stat status
    {
    };
    return ::fstat(fd, &status) == 0 && (!S_ISREG(status.st_mode) || ::ftruncate(fd, 0) == 0);
}
} // namespace

LogFile::LogFile(const std::string& fileName) : mName(fileName)
{
    for (int run = 1; run <= MAX_RUNS_IN_ONE_FOLDER; ++run)
    {
        mName = nameOfRun(fileName, run);
        // Not truncated on opening: the file may be another run's until its lock is ours. Without waiting:
        // a FIFO that nobody reads would hold the program here.
        const int fd = ::open(mName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd < 0)
        {
            lose(std::strerror(errno), "the engine's log of this run is lost");
            return;
        }
        // Once open, written as any log: a pipe with a reader takes each line whole.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (ownRun(fd))
        {
            if (!emptied(fd))
            {
                const int error = errno;
                ::close(fd);
                lose(std::strerror(error), "the engine's log of this run is lost");
                return;
            }
            mFd = fd;
            if (run > 1)
                std::cerr << fileName << " is in use by another run in this folder: this run's log is "
                          << mName << std::endl;
            return;
        }
        ::close(fd);
    }
    mName = fileName;
    lose("every log name is in use by another run in this folder", "the engine's log of this run is lost");
}

LogFile::~LogFile()
{
    if (mFd >= 0)
        ::close(mFd);
}

void LogFile::writeLine(const std::string& text)
{
    if (mFd < 0)
        return;
    if (const int error = writeAll(mFd, timeStamp() + safeText(text, LineEnds::Kept) + "\n"))
        lose(std::strerror(error), "the rest of this run's log is lost");
}

void LogFile::lose(const std::string& why, const char* consequence)
{
    std::cerr << "Cannot write " << mName << ": " << why << "; " << consequence << std::endl;
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}
