/*
 * Stateless lookups on paths and folders: parentOf works on the text alone, while the others ask
 * the file system on each call and turn a failure into an empty list or false.
 */
#include "FolderEntries.h"

#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace live
{
std::string parentOf(const std::string& path)
{
    const size_t end = path.find_last_not_of('/');
    // An empty path ends here too, giving "/".
    if (end == std::string::npos)
        return "/";
    const size_t slash = path.rfind('/', end);
    if (slash == std::string::npos)
        return ".";
    // Skips repeated slashes: "a//b/" has its last slash before b at 2, parentEnd 0, and gives
    // "a".
    const size_t parentEnd = path.find_last_not_of('/', slash);
    return parentEnd == std::string::npos ? "/" : path.substr(0, parentEnd + 1);
}

std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* entries = opendir(folder.c_str());
    if (!entries)
        return names;
    while (const dirent* entry = readdir(entries))
    {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    closedir(entries);
    return names;
}

bool isFile(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isLink(const std::string& path)
{
    struct stat status;
    // Unlike stat, lstat does not follow the link, so a dangling one still counts.
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}
} // namespace live
