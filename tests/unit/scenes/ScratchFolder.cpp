#include "ScratchFolder.h"

#include <fstream>

ScratchFolder::ScratchFolder() : mPrevious(std::filesystem::current_path())
{
    std::filesystem::current_path(mFolder.path());
}

// The folder itself goes after this, once it is no longer the working directory.
ScratchFolder::~ScratchFolder()
{
    std::filesystem::current_path(mPrevious);
}

void ScratchFolder::writeMaterialFile(const std::string& materialName) const
{
    std::ofstream(mFolder.path() / "material.txt") << materialName << '\n';
}
