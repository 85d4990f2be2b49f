/*
 * Turns one status query on a FileSystem location into at most one line on standard error, and
 * leaves it to the caller to carry on.
 */
#include "Resources/ResourceLocationCheck.h"

#include "Log/SafeText.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{
// Empty for a folder.
std::string whyNoFolder(const std::string& location)
{
    std::error_code error;
    const fs::file_status status = fs::status(location, error);
    // Only the error code reveals a loop: the failed query's status has no type that the tests
    // below match.
    if (error == std::errc::too_many_symbolic_link_levels)
        return "is a loop of symbolic links: nothing can be found in it";
    // Watched all the same: a folder made while the program runs is read from then on.
    if (status.type() == fs::file_type::not_found)
        return "does not exist: nothing can be found in it until it is made";
    if (fs::is_regular_file(status))
        return "is a file, not a folder: nothing can be found in it";
    // A status of type none, left by a failed query, does not count as existing, so such a
    // location draws no warning.
    if (fs::exists(status) && !fs::is_directory(status))
        return "is not a folder: nothing can be found in it";
    return {};
}
} // namespace

void warnOfUnusableLocation(const std::string& type, const std::string& location,
                            const std::string& resourcesFile)
{
    if (type != "FileSystem")
        return;
    const std::string why = whyNoFolder(location);
    if (!why.empty())
        std::cerr << "The FileSystem location " << safeText(location) << " of " << resourcesFile << " " << why
                  << std::endl;
}
