#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <string>

// A fresh, empty working directory for one test, with or without a material-selection file; the
// previous working directory comes back and the folder is removed at the end.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    void writeMaterialFile(const std::string& materialName) const;

private:
    std::filesystem::path mPrevious;
    TempFolder mFolder;
};
