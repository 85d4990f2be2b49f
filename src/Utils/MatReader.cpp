#include "MatReader.h"

#include <fstream>
#include <iostream>

namespace utils
{
std::string MatReader::Read(std::string matFile)
{
    std::string materialName;
    std::ifstream file(matFile);
    if (file.is_open())
    {
        std::string line;
        while (std::getline(file, line))
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // A line ending at the end of the file, or blank lines after the name, must not select
            // the empty name.
            if (!line.empty())
                materialName = line;
        }
        file.close();
    }
    else
    {
        std::cout << "Imposible abrir el archivo!" << std::endl;
    }
    std::cout << "El material a usar es: " << materialName << std::endl;
    return materialName;
}
} // namespace utils
