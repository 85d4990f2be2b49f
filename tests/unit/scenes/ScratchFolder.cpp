#include "ScratchFolder.h"

#include <fstream>
#include <random>

ScratchFolder::ScratchFolder() : mPrevious(std::filesystem::current_path())
{
    std::random_device random;
    mFolder = std::filesystem::temp_directory_path() / ("scene-test-" + std::to_string(random()));
    std::filesystem::create_directory(mFolder);
    std::filesystem::current_path(mFolder);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::current_path(mPrevious);
    std::filesystem::remove_all(mFolder);
}

void ScratchFolder::writeMaterialFile(const std::string& materialName) const
{
    std::ofstream(mFolder / "material.txt") << materialName << '\n';
}
