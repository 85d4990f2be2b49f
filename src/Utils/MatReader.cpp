#include "MatReader.h"

#include "Log/ControlBytes.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace utils
{
std::string MatReader::Read(std::string matFile)
{
    std::string materialName;
    if (!ReadQuietly(matFile, materialName))
        std::cout << "Imposible abrir el archivo!" << std::endl;
    std::cout << "El material a usar es: " << escapeControlBytes(materialName) << std::endl;
    return materialName;
}

bool MatReader::ReadQuietly(const std::string& matFile, std::string& materialName)
{
    materialName.clear();
    std::ifstream file(matFile);
    // A directory of that name opens as a stream that fails at its first read: it is no file to read.
    // Asked through an error code, since reading the selection never throws: a stream that opened is read
    // unless the path is known to be a directory.
    std::error_code unknown;
    if (!file.is_open() || std::filesystem::is_directory(matFile, unknown))
        return false;
    std::string line;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line ending at the end of the file, or blank lines after the name, must not select the
        // empty name.
        if (!line.empty())
            materialName = line;
    }
    return true;
}
} // namespace utils
