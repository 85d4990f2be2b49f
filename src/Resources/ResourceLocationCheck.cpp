#include "Resources/ResourceLocationCheck.h"

#include "Log/SafeText.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{
// Empty for a folder, and for a location that does not exist, which the engine judges itself.
std::string whyNoFolder(const std::string& location)
{
    std::error_code error;
    const fs::file_status status = fs::status(location, error);
    if (error == std::errc::too_many_symbolic_link_levels)
        return "is a loop of symbolic links";
    if (fs::is_regular_file(status))
        return "is a file, not a folder";
    if (fs::exists(status) && !fs::is_directory(status))
        return "is not a folder";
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
                  << ": nothing can be found in it" << std::endl;
}
