#include "TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
// mkdtemp picks a name that no other test process holds, and makes the directory in the same step.
fs::path makeUniqueDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "unit-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a directory in " + fs::temp_directory_path().string());
    return pattern;
}
} // namespace

TempFolder::TempFolder() : mPath(makeUniqueDirectory()) {}

TempFolder::~TempFolder()
{
    fs::remove_all(mPath);
}
