#include "Settings/SettingsFile.h"

#include "Files/FileKind.h"
#include "Log/FileWrite.h"

#include <OgreRenderSystem.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
[[noreturn]] void cannotSave(const std::string& what, const std::string& path, int error)
{
    OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE,
                "cannot " + what + " " + path + ": " + std::strerror(error), "replaceFile");
}

// 0, or the error that stopped the bytes from reaching the disk.
int writeThrough(int fd, const std::string& bytes)
{
    if (const int error = writeAll(fd, bytes))
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

[[noreturn]] void refuse(const std::string& path, const std::string& why)
{
    OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "cannot write " + path + ": " + why,
                "replaceFile");
}

// Where the symbolic link at `path` leads. One that leads to nothing, or in a circle, is refused: a file
// made where it points would land wherever that is, which no one chose as the file's place.
fs::path linkTarget(const std::string& path)
{
    std::error_code failed;
    const fs::path resolved = fs::canonical(path, failed);
    if (failed.value() == ELOOP)
        refuse(path, "it is a loop of symbolic links");
    if (failed)
        refuse(path, "it is a symbolic link to " + fs::read_symlink(path, failed).string() +
                         ", which does not exist");
    return resolved;
}

// What a new file gets: the mode that the process's umask leaves of the usual 0644, read without
// changing the umask, which other threads may be using.
mode_t newFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0)
            return 0644 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 0644;
}

// The new file, made private by mkstemp, takes the old one's mode and, where the saver may keep it, its
// owner (another user's file becomes the saver's, as an editor's save makes it).
void takeOverModeAndOwner(int fd, const fs::path& file)
{
    struct stat old
    {
    };
    if (::stat(file.c_str(), &old) != 0)
    {
        ::fchmod(fd, newFileMode());
        return;
    }
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        old.st_mode &= 0777;
    ::fchmod(fd, old.st_mode & 07777);
}
} // namespace

std::string settingsText(const Ogre::String& activeRenderSystem, const std::vector<RenderSystemSettings>& all)
{
    std::ostringstream text;
    text << "Render System=" << activeRenderSystem << "\n";
    for (const RenderSystemSettings& renderSystem : all)
    {
        text << "\n[" << renderSystem.name << "]\n";
        for (const auto& [name, option] : renderSystem.options)
            text << name << "=" << option.currentValue << "\n";
    }
    return text.str();
}

fs::path replacementTarget(const std::string& path)
{
    struct stat status
    {
    };
    if (::lstat(path.c_str(), &status) != 0)
        return path;
    const fs::path file = S_ISLNK(status.st_mode) ? linkTarget(path) : fs::path(path);
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        refuse(path, "it is " + kindOf(status.st_mode) + ", not a file");
    return file;
}

void replaceFile(const std::string& path, const std::string& content)
{
    const fs::path file = replacementTarget(path);
    // A name of its own: two programs saving at once must never write into the same new file.
    std::string fresh = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0)
        cannotSave("create a new file beside", path, errno);
    takeOverModeAndOwner(fd, file);
    // On the disk before it replaces the old file, so that a crash leaves the one or the other.
    int error = writeThrough(fd, content);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
    {
        std::remove(fresh.c_str());
        cannotSave("write", path, error);
    }
    if (std::rename(fresh.c_str(), file.c_str()) != 0)
    {
        const int renameError = errno;
        std::remove(fresh.c_str());
        cannotSave("replace", path, renameError);
    }
}

void saveSettings(Ogre::Root& root, const std::string& path)
{
    std::vector<RenderSystemSettings> all;
    for (Ogre::RenderSystem* renderSystem : root.getAvailableRenderers())
        all.push_back({renderSystem->getName(), renderSystem->getConfigOptions()});
    const Ogre::RenderSystem* active = root.getRenderSystem();
    replaceFile(path, settingsText(active ? active->getName() : Ogre::BLANKSTRING, all));
}
